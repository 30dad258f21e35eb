#include "backend/account/player_details.h"

#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "platform/pref_store.h"

QStringList PlayerDetails::ages() {
    QStringList ages;
    for (int age = 1; age <= 99; ++age)
        ages.append(QString::number(age));
    return ages;
}

int PlayerDetails::genderOf(const QString& text) {
    return text == "Male" ? male : text == "Female" ? female : 0;
}

void PlayerDetails::store(const QString& name, const QString& age, const QString& city) {
    CUserProfile& profile = *CGameFSM::S_FSM->m_userprofile;
    profile.Name = name;
    profile.Age = age;
    profile.city = city;
    PrefStore::SetString("playername", name);
    PrefStore::SetString("age", age);
    PrefStore::SetString("city", city);
}

void PlayerDetails::finishEditing() {
    UIManager::S_UIManager->HidePage(UIPage::EDIT_PROFILE_PAGE);
    if (PrefStore::GetInt("firsttimelogin") == 1)
        UIManager::S_UIManager->ShowPage(UIPage::PROFILE_PAGE);
    PrefStore::SetInt("firsttimelogin", 1);
}
