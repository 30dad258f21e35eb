#include "backend/account/edit_profile_page.h"

#include "backend/account/player_details.h"
#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/picture.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

namespace {
QString orStored(const QString& text, const QString& key) {
    return text.trimmed().isEmpty() ? PrefStore::GetString(key) : text.trimmed();
}
} // namespace

void CEditProfileUIPage::Init() {
    ExitCodePage::Init();
    const CUserProfile& profile = *m_GameFSM->m_userprofile;
    m_Titleplayername->setText(profile.Name);
    m_Titleplayerusername->setText(profile.Name);
    m_playername->setText(profile.Name);
    cityinputfield->setText(profile.city);
    m_pic->setSource(CPlayGamesScript::instance->GetMyProfileIcon(false));

    m_Age->setText(profile.Age);
    m_Agedropdown->setOptions(PlayerDetails::ages());
    m_Agedropdown->setValue(int(m_Agedropdown->options().indexOf(profile.Age)));
    const bool male = profile.Gender == PlayerDetails::male;
    m_Gender->setText(male ? "MALE" : "FEMALE");
    m_Genderdropdown->setValue(male ? 0 : 1);

    const auto& groups = m_GameFSM->m_CelebrityManager->m_CelebrityData->m_lstofCelebrityVideoUrls;
    const auto favourite = std::ranges::find(groups, profile.FavID.toInt(), &CelebrityVideoURLs::ID);
    m_Avatar->setText(favourite == groups.end() ? QString() : (*favourite)->Name);
}

void CEditProfileUIPage::OnAgeNoClick() const {
    m_Age->setText(m_Agedropdown->caption());
}

void CEditProfileUIPage::onGenderclick() const {
    m_Gender->setText(m_Genderdropdown->caption());
}

void CEditProfileUIPage::OnSaveClick() {
    PlayerDetails::store(orStored(m_playername->text(), "playername"), orStored(m_Age->text(), "age"),
                         orStored(cityinputfield->text(), "city"));
    const QString genderText = orStored(m_Gender->text(), "gender");
    if (const int gender = PlayerDetails::genderOf(genderText)) {
        m_GameFSM->m_userprofile->Gender = gender;
        PrefStore::SetString("gender", genderText);
    }
    m_UIManager->HidePage(EDIT_PROFILE_PAGE);
    m_GameFSM->ChangeToPlayerProfileState();
}

void CEditProfileUIPage::OnNextClick() {
    m_GameFSM->OnEditProfileSumitClick();
}

#include "moc_edit_profile_page.cpp"
