#pragma once

#include "engine/widgets/controls.h"
#include "platform/device.h"

/// A slider that stands in for the tilt, from -1 to 1, and only inside the editor. It may be null.
namespace EditorSlider {

inline void set(ScrollbarWidget* slider, float tilt) {
    if (slider)
        slider->setValue((tilt + 1) / 2);
}

inline void setUp(ScrollbarWidget* slider) {
    set(slider, 0);
    if (slider)
        slider->setVisible(Device::get().info().isEditor);
}

inline std::optional<float> value(const ScrollbarWidget* slider) {
    if (!slider || !Device::get().info().isEditor)
        return {};
    return slider->value() * 2 - 1;
}

} // namespace EditorSlider
