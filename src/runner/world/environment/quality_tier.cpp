/*
 * Sorts the device into a tier by processor count and memory, and turns that tier into render
 * settings. setUp has to run first: until then both flags are false and renderQuality gives the
 * plain Forward path. The getters answer from the flags in memory, not from the stored
 * preferences.
 */
#include "runner/world/environment/quality_tier.h"

#include "engine/log.h"
#include "platform/device.h"
#include "platform/pref_store.h"

namespace {
constexpr const char* highEndKey = "SETTINGHIGHEND";
constexpr const char* veryLowEndKey = "SETTINGVERYLOWEND";

// A new game id wipes the preferences after the scene has started; that must not demote the device.
bool highEndDevice = false;
bool veryLowEndDevice = false;
} // namespace

void QualityTier::setUp(const DeviceInfo& device, bool editorHighEnd) {
    Log::line(QStringLiteral("Processors %1, memory %2 MB, graphics memory %3 MB")
                  .arg(device.processorCount)
                  .arg(device.systemMemoryMB)
                  .arg(device.graphicsMemoryMB));
    const bool highEnd =
        device.processorCount >= 4 && device.systemMemoryMB >= 5000 && device.graphicsMemoryMB >= 2048;
    highEndDevice = device.isEditor ? editorHighEnd : highEnd;
    // Judged apart from the high tier. In the editor, a machine with 2000 MB and editorHighEnd set
    // is both at once, and renderQuality then lets the high tier win.
    veryLowEndDevice = device.systemMemoryMB < 2500 || device.graphicsMemoryMB < 1024;
    PrefStore::SetInt(veryLowEndKey, veryLowEndDevice);
    // Tests the measured hardware, not the flag that the editor can override.
    if (highEnd) {
        PrefStore::SetInt("SETTINGLOWEND", 0);
        PrefStore::SetInt("SETTINGMEDEND", 0);
    }
    PrefStore::SetInt(highEndKey, highEndDevice);
}

bool QualityTier::isHighEnd() {
    return highEndDevice;
}

bool QualityTier::isVeryLowEnd() {
    return veryLowEndDevice;
}

RenderQuality QualityTier::renderQuality() {
    using Path = RenderQuality::Path;
    if (isHighEnd())
        return {.postProcessing = true,
                .path = Path::Deferred,
                .fog = true,
                .anisotropicFiltering = true,
                .antiAliasing = 3};
    return {.path = isVeryLowEnd() ? Path::VertexLit : Path::Forward};
}
