#include "backend/account/profile_page.h"

#include "backend/device/play_services_checker.h"
#include "backend/game_services/play_games_script.h"
#include "core/fsm/game_fsm.h"
#include "core/text/number_text.h"
#include "engine/widgets/graphics.h"
#include "engine/widgets/picture.h"
#include "events/store/celebrity_manager.h"
#include "platform/pref_store.h"

namespace {
const QString notAvailable = "N/A";

QString statistic(int number) {
    return number > 0 ? QString::number(number) : notAvailable;
}
} // namespace

void CProfileUIPage::Init() {
    ExitCodePage::Init();
    const CUserProfile& profile = *m_GameFSM->m_userprofile;
    const UserCurrentLocation here = m_GameFSM->GetUserCurrentLocation();
    const QString locality = PlayServicesChecker::getMyLocalityName(here.Latitude, here.Longitude);
    m_TitleCityName->setText(locality.isEmpty() ? profile.city : locality);
    m_TitleUserName->setText(PrefStore::GetString("playername"));
    m_pic->setSource(CPlayGamesScript::instance->GetMyProfileIcon(true));

    const CelebrityPtr celebrity = m_GameFSM->m_CelebrityManager->getCelebrity(m_GameFSM->currselectedID);
    m_jackpot->setText(celebrity ? celebrity->celebrityFollowRewardDescription : notAvailable);
    m_rank->setText(statistic(profile.currentTournamentRank));
    m_Lifetime_points->setText(profile.m_CummulativeScore > 0 ? decimalText(profile.m_CummulativeScore)
                                                              : notAvailable);
    m_Highest_rank->setText(statistic(profile.m_HighestRank));
    m_Taskcompleted->setText(statistic(profile.m_TotalTaskCompleted));
    m_TourParticipated->setText(statistic(profile.m_TournamentParticipated));
}

void CProfileUIPage::setUIPointsOnReceivingScore(QString text) const {
    m_points->setText(text.remove(','));
}

#include "moc_profile_page.cpp"
