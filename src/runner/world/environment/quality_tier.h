#pragma once

struct DeviceInfo;

/// How well the runner is drawn on this device.
struct RenderQuality {
    enum class Path { VertexLit, Forward, Deferred };

    bool postProcessing = false;
    Path path = Path::Forward;
    bool fog = false;
    bool anisotropicFiltering = false;
    int antiAliasing = 0;

    bool operator==(const RenderQuality&) const = default;
};

namespace QualityTier {

/// Classifies the device and stores its tier. `editorHighEnd` counts only inside the editor.
void setUp(const DeviceInfo& device, bool editorHighEnd);

// What the last setUp found.
bool isHighEnd();
bool isVeryLowEnd();
RenderQuality renderQuality();

} // namespace QualityTier
