#include "core/video/video_player.h"

#include "engine/game_time.h"
#include "engine/log.h"
#include "engine/widgets/picture.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// The picture starts a little after the engine's clock, and must not lose its last frames.
constexpr float startLag = 0.25F;
// How long a started video may take to open.
constexpr float patience = 10;
constexpr std::chrono::seconds openingTime(3);

/// Qt Multimedia warns when there is no sound server or no GPU. Videos play without either, so while this
/// lives those two warnings go to the engine's log.
class HardwareNotices {
public:
    HardwareNotices() { previous = qInstallMessageHandler(filter); }
    ~HardwareNotices() { qInstallMessageHandler(previous); }
    Q_DISABLE_COPY_MOVE(HardwareNotices)

private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith("PulseAudioService") || text.contains("No RHI backend"))
            Log::line(text);
        else
            previous(type, context, text);
    }

    static inline QtMessageHandler previous = nullptr;
};

QImage imageOf(const QVideoFrame& frame) {
    const HardwareNotices notices;
    return frame.toImage();
}

std::unique_ptr<QMediaPlayer> makeMediaPlayer() {
    // The backend grumbles about streams that play well; a real failure arrives as a signal.
    QLoggingCategory::setFilterRules("qt.multimedia.player.warning=false");
    const HardwareNotices notices;
    auto media = std::make_unique<QMediaPlayer>();
    media->setVideoSink(new QVideoSink(media.get()));
    if (!QMediaDevices::defaultAudioOutput().isNull())
        media->setAudioOutput(new QAudioOutput(media.get()));
    return media;
}

} // namespace

VideoPlayer::VideoPlayer() {
    all_.append(this);
}

VideoPlayer::~VideoPlayer() {
    all_.removeOne(this);
}

bool VideoPlayer::skipAll() {
    bool skipped = false;
    for (VideoPlayer* player : std::as_const(all_)) {
        if (player->playing_) {
            player->finish();
            skipped = true;
        }
    }
    return skipped;
}

bool VideoPlayer::anyOpening() {
    return std::ranges::any_of(all_, [](const VideoPlayer* player) {
        return player->media_ && player->source.scheme() == "qrc" && !player->isPrepared() &&
               !player->failed() && !player->opening_.hasExpired();
    });
}

void VideoPlayer::prepare() {
    if (media_)
        return;
    media_ = makeMediaPlayer();
    QVideoSink* sink = media_->videoSink();
    const auto show = [this, sink](const QVideoFrame& frame) {
        if (playing_ && frame.isValid() && frame == sink->videoFrame())
            image->setTexture(imageOf(frame));
    };
    // Queued: the backend gives the stream up when it has to wait for a frame's conversion.
    connect(sink, &QVideoSink::videoFrameChanged, sink, show, Qt::QueuedConnection);
    connect(media_.get(), &QMediaPlayer::errorOccurred, this, [this] { setFailed(true); });
    media_->setSource(source);
    opening_.setRemainingTime(openingTime);
}

bool VideoPlayer::isPrepared() const {
    return media_ && media_->duration() > 0;
}

void VideoPlayer::play() {
    prepare();
    playing_ = true;
    time_ = 0;
    media_->play();
}

void VideoPlayer::Update() {
    if (!playing_ || suspended_)
        return;
    if (isPrepared() && !std::exchange(announced_, true)) {
        emit readyToStart();
        emit started();
    }
    time_ += Time::unscaledDeltaTime();
    if (isPrepared())
        setProgress(time_ / (float(media_->duration()) / 1000 + startLag));
    else if (time_ > patience)
        setFailed(true);
    if (failed() || progress() >= 1 || media_->mediaStatus() == QMediaPlayer::EndOfMedia)
        finish();
}

void VideoPlayer::finish() {
    playing_ = false;
    media_.reset();
    setProgress(1);
    emit finished();
}

void VideoPlayer::OnEnable() {
    if (playOnEnable)
        play();
}

void VideoPlayer::OnDisable() {
    playing_ = announced_ = suspended_ = false;
    media_.reset();
    image->setTexture({});
    setFailed(false);
    setProgress(0);
}

void VideoPlayer::OnApplicationPause(bool background) {
    if (!playing_ || runInBackground)
        return;
    suspended_ = background;
    if (background) {
        media_->pause();
        emit paused();
    } else {
        media_->play();
    }
}

#include "moc_video_player.cpp"
