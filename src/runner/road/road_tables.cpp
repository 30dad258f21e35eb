/*
 * Holds the road's layout as chunk names, expanded from short strings. Zones give the pieces of
 * each stretch, blends the pieces between two zones, and orders the sequences in which zones
 * follow each other. LevelManager picks orders, looks up each zone by its lower-case name and
 * joins two such names into a blend key, so the spelling must agree across the three tables.
 */
#include "runner/road/road_tables.h"

namespace {

/// Chunk names from a prefix and the endings that follow it, each perhaps repeated: "1 2*3 Junction".
QStringList track(const QString& prefix, const QString& endings) {
    QStringList names;
    // Splits at single spaces, so the parts of a literal broken over two lines need a space at the
    // join.
    for (const QString& entry : endings.split(' ')) {
        // "1_1*5" gives five copies of the ending 1_1, and an entry without a star gives one.
        const int count = entry.contains('*') ? entry.section('*', 1).toInt() : 1;
        // Prefix and ending join directly: "SeaLink" makes both Chunk_SeaLink_Stretch and
        // Chunk_SeaLink01. Other code compares these names exactly.
        names += QStringList(count, "Chunk_" + prefix + entry.section('*', 0, 0));
    }
    return names;
}

QStringList city(const QString& endings) {
    return track("City_BothSide_", endings);
}

QMap<QString, QStringList> makeBlends() {
    struct Blend {
        QString from;
        QString to;
        const char* pieces;
    };
    const Blend table[] = {
        {"City", "Sealink", "1"},
        {"City", "SquareTunnel", "1"},
        {"City", "Metro", "1 2"},
        {"City", "MarineDrive", "1"},
        {"Sealink", "City", "1"},
        {"Sealink", "SquareTunnel", "1 2"},
        {"Sealink", "Metro", "1 2 3"},
        {"SquareTunnel", "City", "1"},
        {"SquareTunnel", "Sealink", "1"},
        {"SquareTunnel", "Metro", "1 2 3"},
        {"SquareTunnel", "MarineDrive", "1"},
        {"Metro", "City", "1"},
        {"Metro", "Sealink", "1"},
        {"Metro", "SquareTunnel", "1"},
        {"Metro", "MarineDrive", "1"},
        {"MarineDrive", "City", "1"},
        {"MarineDrive", "Sealink", "1"},
        {"MarineDrive", "SquareTunnel", "1 2 3"},
        {"MarineDrive", "Metro", "1 2 3 4"},
    };
    QMap<QString, QStringList> blends;
    for (const auto& [from, to, pieces] : table)
        blends[(from + to).toLower() + "blend"] = track(from + '-' + to + "_Blend_", pieces);
    return blends;
}

} // namespace

const QMap<QString, QStringList>& RoadTables::zones() {
    static const QStringList junction{"Chunk_City_4way_Junction"};
    // A zone's length is its piece count times Road::chunkSize: squaretunnel has 17 pieces, or
    // 1020 units.
    static const QMap<QString, QStringList> tracks{
        {"city", city("1 2*2") + track("City-Metro_Blend_", "2") + junction + city("2 1 2 1 2*2 1 2*2") +
                     junction + city("1*2 2 1 2*3") + junction + city("1*2 2 1 2")},
        {"squaretunnel", track("SquareTunnel_", "1*17")},
        {"sealink", track("SeaLink", "_Stretch*10 01 02 03 04 05 06 07 08 09 10 _Stretch*6")},
        {"metro", track("Metro_", "1*2 1_1*5 1*4 1_1*3 1*3 1_1*2 1*2 2 3 4 5 6") + city("2")},
        {"marinedrive", track("MarineDrive_", "1 2 3 1 Junction 1 2 3 1 Junction 5 1 2 1 2 3 1 Junction "
                                              "1 2 3 1 Junction 1 2 3 1 Junction 5 1 2 1 2 3 1 Junction") +
                            track("MarineDrive-City_Blend_", "1*2")},
    };
    return tracks;
}

const QMap<QString, QStringList>& RoadTables::blends() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const QMap<QString, QStringList> table = makeBlends();
    return table;
}

// Order 0 opens the ride and the generator picks the others by index, so a new order is not used
// until its index is added there. Each order starts with city and none ends with it, so joined
// orders do not repeat a zone. Any two neighbours need a blend; sealink to marinedrive has none
// and does not occur.
const QList<QStringList>& RoadTables::orders() {
    static const QList<QStringList> table{
        {"city", "metro", "sealink", "squaretunnel", "city", "squaretunnel"},
        {"city", "marinedrive", "metro", "city", "sealink", "squaretunnel", "metro"},
        {"city", "squaretunnel", "sealink", "city", "sealink", "metro"},
        {"city", "squaretunnel", "sealink", "metro", "marinedrive", "squaretunnel", "sealink"},
        {"city", "squaretunnel", "sealink", "city", "marinedrive", "metro", "sealink", "squaretunnel",
         "marinedrive"},
        {"city", "squaretunnel", "marinedrive", "sealink", "squaretunnel", "marinedrive"},
        {"city", "squaretunnel", "marinedrive", "sealink", "squaretunnel", "marinedrive", "metro", "city",
         "marinedrive"},
    };
    return table;
}

QStringList RoadTables::chunkNames() {
    QStringList names;
    for (const QStringList& list : zones().values() + blends().values())
        names += list;
    // Needed because tracks repeat pieces and some blend pieces, such as
    // Chunk_MarineDrive-City_Blend_1, are also part of a zone.
    names.removeDuplicates();
    return names;
}
