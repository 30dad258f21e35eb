/*
 * Checks that cached pictures cost no requests and that the time to load them grows in step with
 * their number. It writes 3000 picture files, then runs the download chain over 300 and over 3000
 * banners, taking the best of five rounds each.
 */
#include "bench.h"

#include "app/app.h"
#include "backend/network/network_manager.h"
#include "core/fsm/game_fsm.h"
#include "events/store/celebrity_manager.h"
#include "platform/device.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

constexpr int fewPictures = 300;
constexpr int rounds = 5;

// Files and banners both take their links from here, so banner 7 asks for the link that its file
// was kept under.
QString linkOf(int banner) {
    return "http://127.0.0.1:9/" + QString::number(banner);
}

void fillCacheFiles(int count) {
    QImage picture(96, 96, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QBuffer encoded;
    picture.save(&encoded, "JPEG");
    for (int banner = 0; banner < count; ++banner)
        ImageCache().keep("Banner_0_" + QString::number(banner), linkOf(banner), encoded.data());
}

/// The best time of the chain over that many home banners, as after a restart: files, but nothing in memory.
double chainMilliseconds(int count) {
    CNetworkManager& client = *CNetworkManager::NetworkManager;
    CCelebrityManager& store = *CGameFSM::S_FSM->m_CelebrityManager;
    double best = qInf();
    for (int round = 0; round < rounds; ++round) {
        store.m_CelebrityData = std::make_shared<CCelebrityData>();
        for (int id = 0; id < count; ++id) {
            CBanner& banner =
                *store.m_CelebrityData->m_lstofBanners.emplace_back(std::make_shared<CBanner>());
            banner.bannerID = id;
            banner.bannerImgURL = linkOf(id);
        }
        store.AddBannerData();
        // Pictures left from the round before would otherwise be in memory, and the best time
        // would not be that of reading files.
        client.m_downloadedData = {};
        // The chain's end then opens no screen.
        client.savingScore = true;

        QElapsedTimer timer;
        timer.start();
        client.getAllCelebrityVideoIcon();
        // The flag was set just above, so finding it cleared shows that the chain ended within the
        // call. A round still under way counts as infinite and cannot become the best.
        const bool ended = !client.savingScore;
        best = std::min(best, ended ? double(timer.nsecsElapsed()) / 1e6 : qInf());
    }
    return best;
}

const Bench warmCache("picture cache", Bench::Headless, [] {
    const QTemporaryDir data;
    const App app(Settings::parse({"--data", data.path()}));
    fillCacheFiles(10 * fewPictures);
    const double few = chainMilliseconds(fewPictures);
    const double many = chainMilliseconds(10 * fewPictures);
    Bench::atMost("Pictures requested with a warm cache", Device::get().http().inFlight(), 0, "requests");
    Bench::report("3000 cached pictures", many, "ms");
    // Linear growth gives about 10 and quadratic about 100. A chain that never ends gives infinity
    // or NaN, and neither passes as at most 12.
    Bench::atMost("Ten times the cached pictures take", many / few, 12, "times as long");
});

} // namespace
