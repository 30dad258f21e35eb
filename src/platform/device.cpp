/*
 * get() returns the Device constructed last, so construct one first.
 */
#include "platform/device.h"

namespace {
Device* current = nullptr;
}

Device::Device() {
    current = this;
}

Device::~Device() {
    current = nullptr;
}

Device& Device::get() {
    return *current;
}
