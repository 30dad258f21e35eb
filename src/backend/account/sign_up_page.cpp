#include "backend/account/sign_up_page.h"

#include "backend/account/player_details.h"
#include "backend/analytics/analytic_manager.h"
#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/picture.h"
#include "platform/pref_store.h"

namespace {

void resetChoice(DropdownWidget& dropdown, TextWidget& prompt, const QString& what) {
    dropdown.setValue(-1);
    dropdown.setCaption(what);
    dropdown.setCaptionVisible(false);
    prompt.setText("Select " + what);
    prompt.setVisible(true);
}

void showCaption(DropdownWidget& dropdown, TextWidget& prompt) {
    prompt.setVisible(false);
    dropdown.setCaptionVisible(true);
}

void takeChoice(DropdownWidget& dropdown, TextWidget& prompt, const QString& button) {
    prompt.setText(dropdown.caption());
    showCaption(dropdown, prompt);
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::SignUp_PAGE, button);
}

} // namespace

void CSignUpUIPage::Init() {
    UIPage::Init();
    m_next_butt->setInteractable(false);
    m_Agedropdown->setOptions(PlayerDetails::ages());
    resetChoice(*m_Agedropdown, *m_Age, "Age");
    resetChoice(*m_Genderdropdown, *m_Gender, "Gender");
    usernameinputfield->setText(CPlayGamesScript::instance->GetMyProfileName());
    usernameinputfield->setInteractable(false);
    m_pic->setSource(CPlayGamesScript::instance->GetMyProfileIcon(true));
}

void CSignUpUIPage::OnAgedropdown() const {
    showCaption(*m_Agedropdown, *m_Age);
}

void CSignUpUIPage::OnGenderdropdown() const {
    showCaption(*m_Genderdropdown, *m_Gender);
}

void CSignUpUIPage::OnAgeNoClick() const {
    takeChoice(*m_Agedropdown, *m_Age, "age_click");
}

void CSignUpUIPage::onGenderclick() const {
    takeChoice(*m_Genderdropdown, *m_Gender, "gender_click");
}

bool CSignUpUIPage::isComplete() const {
    const auto filled = [](const InputWidget* field) { return !field->text().trimmed().isEmpty(); };
    return filled(m_playername) && filled(cityinputfield) && filled(usernameinputfield) &&
           m_Agedropdown->value() >= 0 && m_Genderdropdown->value() >= 0;
}

void CSignUpUIPage::OnGameUpdate(float dt) {
    UIPage::OnGameUpdate(dt);
    m_notifytext->setVisible(!isComplete());
    if (isComplete())
        m_next_butt->setInteractable(true);
}

void CSignUpUIPage::OnNextClick() {
    if (!isComplete())
        return;
    m_playername->deactivate();
    cityinputfield->deactivate();
    PlayExitAnimation();
    CAnalyticManager::ScreenButtonClick(CAnalyticManager::SignUp_PAGE, "next_click");
}

void CSignUpUIPage::ExitAnimationOver() {
    UIPage::ExitAnimationOver();
    save();
    OnBackClick();
    m_GameFSM->OnEditProfileSumitClick();
}

void CSignUpUIPage::save() const {
    CUserProfile& profile = *m_GameFSM->m_userprofile;
    PlayerDetails::store(m_playername->text().trimmed(), m_Age->text(), cityinputfield->text().trimmed());
    profile.FavID = QString::number(m_GameFSM->favouriteselectedID);
    PrefStore::SetString("username", usernameinputfield->text());
    if (const int gender = PlayerDetails::genderOf(m_Gender->text())) {
        profile.Gender = gender;
        PrefStore::SetString("gender", QString::number(gender));
    }
}

#include "moc_sign_up_page.cpp"
