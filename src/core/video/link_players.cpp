/*
 * Passes a link from the settings to a VideoPlayer and polls until it may play, in a routine that
 * its owner stops in DeInit or OnDisable.
 */
#include "core/video/link_players.h"

#include "app/settings.h"
#include "core/video/video_player.h"

namespace {

constexpr float secondsBetweenChecks = 5;

enum class Waiting { Once, UntilPrepared };

Routine playVideo(VideoPlayer* player, QString link, Waiting waiting) {
    player->runInBackground = true;
    player->source = link;
    player->prepare();
    // A link that is ready after 7 seconds plays at 10 with UntilPrepared and at 5 with Once. A
    // failure ends the wait as well, and play is still called, so that the player's Update
    // finishes it.
    while (!player->isPrepared() && !player->failed()) {
        co_await Wait::seconds(secondsBetweenChecks);
        if (waiting == Waiting::Once)
            break;
    }
    player->play();
}

} // namespace

void CVideoPlayer::PlayEntryAnimation() {
    OverlayPage::PlayEntryAnimation();
    StartRoutine(playVideo(videoPlayer, Settings::current().videoLink, Waiting::Once));
}

void StreamVideo::OnEnable() {
    StartRoutine(playVideo(videoPlayer, Settings::current().streamLink, Waiting::UntilPrepared));
}

#include "moc_link_players.cpp"
