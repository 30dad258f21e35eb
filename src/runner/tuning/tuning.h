#pragma once

#include "runner/scoring/score_balancing.h"
#include "runner/speed/gear_balancing.h"
#include "runner/traffic/traffic_tables.h"

/// Reads the commented tables that lie beside this file. A bad table throws a SceneError that names its row.
namespace Tuning {

/// The built-in file of that name, such as "gears.jsonc".
QByteArray file(const QString& name);

GearBalancing readGears(const QByteArray& text);
ScoreBalancing readScores(const QByteArray& text);
LevelBalancing readStages(const QByteArray& text);
SpawnList readPatterns(const QByteArray& text);

} // namespace Tuning
