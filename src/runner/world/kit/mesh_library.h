#pragma once

#include "runner/world/kit/kit.h"

using Recipe = void (*)(Kit& kit);

/// The recipe's mesh: built when it is first asked for, then kept and shared by every scene.
const Mesh& meshOf(Recipe recipe, int variant = 0, Detail detail = Detail::Full);
