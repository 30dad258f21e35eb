#pragma once

#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/phone/phone_options.h"

/// What the simulated phone reports about itself. Its identifier is kept in the data folder.
DeviceInfo describeDevice(const PhoneOptions& options, const DataFolder& folder);
