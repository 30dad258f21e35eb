#pragma once

#include <QMap>
#include <QStringList>

/// The built-in tables that the road is laid from.
namespace RoadTables {

/// Each zone's chunk names in track order, by zone key: "city", "sealink", "squaretunnel", "metro",
/// "marinedrive".
const QMap<QString, QStringList>& zones();
/// The chunks between two zones, by a key such as "citymetroblend".
const QMap<QString, QStringList>& blends();
/// The seven zone orders.
const QList<QStringList>& orders();
/// Every chunk name of the zones and blends, once.
QStringList chunkNames();

} // namespace RoadTables
