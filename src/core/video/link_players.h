#pragma once

#include "core/information/overlay_page.h"

class VideoPlayer;

/// A page that plays the video of the setting `video-link`. It waits once for it, then plays regardless.
class CVideoPlayer : public OverlayPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(VideoPlayer, videoPlayer)

public:
    void PlayEntryAnimation() override;
    void DeInit() override { StopAllRoutines(); }
};

/// Plays the video of the setting `stream-link` while it is active, once that is prepared.
class StreamVideo : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(VideoPlayer, videoPlayer)

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
};
