#include "backend/account/older/older_edit_page.h"

#include "backend/account/player_details.h"
#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/shell/ui_manager.h"
#include "engine/scene_object.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/picture.h"
#include "platform/pref_store.h"

namespace {

int storedGender() {
    return PrefStore::GetInt("Gender");
}

bool hasGender() {
    return storedGender() == PlayerDetails::male || storedGender() == PlayerDetails::female;
}

void markChosen(ButtonWidget& button, bool chosen) {
    const QColor colour = chosen ? QColor(251, 241, 0) : QColor(255, 255, 255);
    button.setColor(colour);
    button.setTextColor(colour);
}

} // namespace

void CAvtarProfilePicInfo::OnAvatarPicClick() const {
    page->chooseAvatar(m_avtar_ID);
}

void CEditProfilePage::Init() {
    ExitCodePage::Init();
    allowSaving(false);
    m_Agedropdown->setOptions(PlayerDetails::ages());
    m_Citydropdown->setOptions(City_name_list);
    m_notifytext->setVisible(false);
    m_playername->setText(PrefStore::GetString("player_name"));
    m_player_Bio->setText(PrefStore::GetString("player_bio"));
    m_NickNameText->setText(CPlayGamesScript::instance->GetMyProfileName());
    makeAvatarTiles();
    showGender();
    m_Age->setText("1");
}

void CEditProfilePage::DeInit() {
    destroyAll(tiles_);
}

void CEditProfilePage::makeAvatarTiles() {
    avatarId_ = PrefStore::GetInt("player_ID");
    for (int id = 0; id < m_GameFSM->m_lstOfAvatar.size(); ++id) {
        auto* tile = instantiate<CAvtarProfilePicInfo>(m_avatarTemplate, m_avatarParent);
        tile->page = this;
        tile->m_avtar_ID = id;
        tile->m_pic->setSource(m_GameFSM->GetProfilePicForID(id));
        tile->setSelected(id == avatarId_);
        tiles_.append(tile);
    }
}

void CEditProfilePage::chooseAvatar(int id) {
    if (id == std::exchange(avatarId_, id))
        return;
    PrefStore::SetInt("player_ID", id);
    for (CAvtarProfilePicInfo* tile : std::as_const(tiles_))
        tile->setSelected(tile->m_avtar_ID == id);
}

void CEditProfilePage::OnMaleClick() {
    chooseGender(PlayerDetails::male);
}

void CEditProfilePage::OnFemaleClick() {
    chooseGender(PlayerDetails::female);
}

void CEditProfilePage::chooseGender(int gender) {
    PrefStore::SetInt("Gender", gender);
    showGender();
}

void CEditProfilePage::showGender() const {
    markChosen(*m_maleButton, storedGender() == PlayerDetails::male);
    markChosen(*m_femaleButton, storedGender() == PlayerDetails::female);
}

void CEditProfilePage::OnAgeNoClick() const {
    m_Age->setText(m_Agedropdown->caption());
}

void CEditProfilePage::OnCityClick() const {
    cityinputfield->setText(m_Citydropdown->caption());
}

void CEditProfilePage::allowSaving(bool allowed) const {
    m_saveButton->setInteractable(allowed);
    m_saveButton->setColor(allowed ? QColor(147, 147, 147) : QColor(55, 55, 55));
    m_saveButton->setTextColor(allowed ? QColor(217, 217, 217) : QColor(99, 99, 99));
}

bool CEditProfilePage::hasNameAndCity() const {
    return !m_playername->text().trimmed().isEmpty() && !cityinputfield->text().trimmed().isEmpty();
}

void CEditProfilePage::OnGameUpdate(float dt) {
    ExitCodePage::OnGameUpdate(dt);
    if (m_saveButton->interactable() || !hasNameAndCity())
        return;
    m_notifytext->setVisible(!hasGender());
    allowSaving(hasGender());
}

void CEditProfilePage::OnSaveClick() {
    const bool complete = hasNameAndCity() && hasGender();
    m_notifytext->setVisible(!complete);
    if (complete)
        exitWith(ExitSaved);
}

void CEditProfilePage::ExitAnimationOver() {
    ExitCodePage::ExitAnimationOver();
    if (m_fromExit == ExitSkipped) {
        PrefStore::SetInt("firsttimelogin", 1);
        m_UIManager->HidePage(EDIT_PROFILE_PAGE);
        // The favourite picker has a strip of its own, and the tabs lead nowhere from it.
        m_UIManager->HidePage(MAIN_HUD_PAGE);
        m_GameFSM->ChangeToMain();
    } else if (m_fromExit == ExitSaved) {
        save();
        PlayerDetails::finishEditing();
        m_GameFSM->OnEditProfileSumitClick();
    }
}

void CEditProfilePage::save() const {
    CUserProfile& profile = *m_GameFSM->m_userprofile;
    // Also under the sign-up page's keys: those win when the stored profile is read back before a save.
    PlayerDetails::store(m_playername->text().trimmed(), m_Age->text(), cityinputfield->text().trimmed());
    profile.FavID = QString::number(m_GameFSM->favouriteselectedID);
    profile.Gender = storedGender();
    PrefStore::SetString("gender", QString::number(profile.Gender));
    PrefStore::SetString("player_name", profile.Name);
    PrefStore::SetString("player_age", profile.Age);
    PrefStore::SetString("player_city", profile.city);
}

#include "moc_older_edit_page.cpp"
