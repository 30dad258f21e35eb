#pragma once

#include "app/settings.h"

#include <functional>

/// What the app's and the driver's main() share: options, help, the Qt application, and one clear line
/// with a non-zero status for whatever goes wrong at launch.
int runProgram(const char* name, const QStringList& arguments, bool useDisplay,
               const std::function<int(const Settings&)>& body);
