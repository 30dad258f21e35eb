/*
 * Maps the names of road chunks to the functions that build them. The small functions combine
 * streets, bridges, tunnels and metro parts into one chunk each, and the catalogue lists them with
 * their number of variants, a landmark where there is one, and the names they serve. chunkDesign
 * turns the catalogue into a hash on its first call and looks names up in it. The design it
 * returns then picks a variant from a serial number through variantFor.
 */
#include "runner/world/scenery/chunk_catalogue.h"

#include "runner/world/scenery/zones.h"

#include <QHash>

namespace {

using namespace Scenery;
using Board = SignSheet::Board;
constexpr float halfway = length / 2;

void festiveStreet(Kit& kit) {
    cityStreet(kit);
    bunting(kit, 8);
    bunting(kit, 38);
}

// parkway also accepts a stretch, and a default argument is not part of a function's type. This
// wrapper gives it the plain signature that the templates below ask for; openBridge and tunnel do
// the same for their parts.
void park(Kit& kit) {
    parkway(kit);
}

// Street and sign are template arguments, so each pair becomes a function of its own that needs
// nothing but the kit.
template <void (*Street)(Kit&), Board Destination>
void signposted(Kit& kit) {
    Street(kit);
    gantry(kit, 36, Destination);
}

void openBridge(Kit& kit) {
    bridgeDeck(kit);
}

// The catalogue uses 0, 1 and 2 for SeaLink03 to SeaLink05, and again for SeaLink08 to SeaLink10.
template <int Past>
void stayedBridge(Kit& kit) {
    bridgeDeck(kit);
    cableStays(kit, Past);
}

// Both stretches must meet at the same point, or the road would have a gap or an overlap. The
// bridgehead covers the seam, and the gantry stands 6 before it.
void ontoBridge(Kit& kit) {
    parkway(kit, {0, halfway});
    bridgehead(kit, halfway);
    gantry(kit, halfway - 6, Board::SeaLink);
    bridgeDeck(kit, {halfway, length});
}

void offBridge(Kit& kit) {
    bridgeDeck(kit, {0, halfway});
    bridgehead(kit, halfway);
    parkway(kit, {halfway, length});
}

void tunnel(Kit& kit) {
    tunnelBore(kit);
}

void intoTunnel(Kit& kit) {
    parkway(kit, {0, tunnelEntry});
    tunnelPortal(kit);
    tunnelBore(kit, {tunnelEntry, length});
}

void outOfTunnel(Kit& kit) {
    tunnelBore(kit, {0, tunnelExit});
    parkway(kit, {tunnelExit, length});
}

void tunnelToBridge(Kit& kit) {
    tunnelBore(kit, {0, tunnelExit});
    bridgeDeck(kit, {tunnelExit, length});
    gantry(kit, 52, Board::SeaLink);
}

// The landmark is not taken over from Street: the row for underMetro<outOfTunnel> has to name
// TunnelExit again.
template <void (*Street)(Kit&)>
void underMetro(Kit& kit) {
    Street(kit);
    crossingViaduct(kit);
}

void metro(Kit& kit) {
    millStreet(kit);
    viaduct(kit);
}

// The train depends on a random draw, so some variants may have an empty track.
void metroWithTrain(Kit& kit) {
    metro(kit);
    if (kit.chance(0.6F))
        metroTrain(kit, kit.oneOf(bothSides));
}

void stationEntrance(Kit& kit) {
    stationHall(kit);
    stationFront(kit);
}

void funfair(Kit& kit) {
    seafrontStreet(kit);
    funfairPier(kit);
}

// Names that share a design share its meshes too.
const std::pair<ChunkDesign, QStringList> catalogue[] = {
    {{festiveStreet, 2}, {"City_BothSide_1"}},
    {{cityStreet, 3}, {"City_BothSide_2", "MarineDrive-City_Blend_1"}},
    {{cityJunction}, {"City_4way_Junction"}},

    {{openBridge, 5}, {"SeaLink_Stretch", "SeaLink01", "SeaLink02", "SeaLink06", "SeaLink07"}},
    {{stayedBridge<0>}, {"SeaLink03", "SeaLink08"}},
    {{stayedBridge<1>}, {"SeaLink04", "SeaLink09"}},
    {{stayedBridge<2>}, {"SeaLink05", "SeaLink10"}},

    {{tunnel, 2, ChunkDesign::Tunnel},
     {"SquareTunnel_1", "SquareTunnel-Metro_Blend_1", "SquareTunnel-Metro_Blend_2"}},

    {{metro, 2}, {"Metro_1"}},
    {{metroWithTrain, 3}, {"Metro_1_1"}},
    {{metro}, {"Metro_2"}},
    {{stationEntrance}, {"Metro_3"}},
    {{stationHall, 2}, {"Metro_4", "Metro_5", "Metro_6"}},

    {{seafrontStreet, 3}, {"MarineDrive_1", "MarineDrive_2", "MarineDrive_3", "MarineDrive-Metro_Blend_1"}},
    {{seafrontJunction}, {"MarineDrive_Junction"}},
    {{funfair, 1, ChunkDesign::BigWheel}, {"MarineDrive_5"}},

    {{ontoBridge}, {"City-Sealink_Blend_1", "Metro-Sealink_Blend_1", "MarineDrive-Sealink_Blend_1"}},
    {{offBridge}, {"Sealink-City_Blend_1", "Sealink-SquareTunnel_Blend_1", "Sealink-Metro_Blend_1"}},
    {{intoTunnel, 1, ChunkDesign::TunnelEntry},
     {"City-SquareTunnel_Blend_1", "Sealink-SquareTunnel_Blend_2", "Metro-SquareTunnel_Blend_1",
      "MarineDrive-SquareTunnel_Blend_3"}},
    {{outOfTunnel, 1, ChunkDesign::TunnelExit},
     {"SquareTunnel-City_Blend_1", "SquareTunnel-MarineDrive_Blend_1"}},
    {{tunnelToBridge, 1, ChunkDesign::TunnelExit}, {"SquareTunnel-Sealink_Blend_1"}},
    {{underMetro<outOfTunnel>, 1, ChunkDesign::TunnelExit}, {"SquareTunnel-Metro_Blend_3"}},
    {{underMetro<park>}, {"City-Metro_Blend_2", "Sealink-Metro_Blend_3", "MarineDrive-Metro_Blend_4"}},
    {{signposted<cityStreet, Board::City>}, {"Metro-City_Blend_1"}},
    {{signposted<park, Board::MarineDrive>}, {"City-MarineDrive_Blend_1", "Metro-MarineDrive_Blend_1"}},
    {{park, 2},
     {"City-Metro_Blend_1", "Sealink-Metro_Blend_2", "MarineDrive-SquareTunnel_Blend_1",
      "MarineDrive-SquareTunnel_Blend_2", "MarineDrive-Metro_Blend_2", "MarineDrive-Metro_Blend_3"}},
};

} // namespace

int ChunkDesign::variantFor(unsigned serial) const {
    // The same serial gives the same variant each time. With firstVariant 2 and 3 variants, serial
    // 7 gives 2 + 7 % 3 = 3. The number of variants must not be zero.
    return firstVariant + int(serial % unsigned(variants));
}

const ChunkDesign* chunkDesign(const QString& name) {
    static const auto byName = [] {
        QHash<QString, ChunkDesign> designs;
        int variantsUsed = 0;
        // The binding is a copy, so firstVariant can be set although the catalogue is const.
        for (auto [design, names] : catalogue) {
            // Each row gets its own range of variants: the first takes 0 and 1, the second 2 to 4.
            // Rows that share a function, such as the two for metro, therefore still differ.
            // Inserting a row shifts the numbers of all rows after it.
            design.firstVariant = std::exchange(variantsUsed, variantsUsed + design.variants);
            for (const QString& shortName : std::as_const(names))
                designs["Chunk_" + shortName] = design;
        }
        return designs;
    }();
    const auto found = byName.find(name);
    // The pointer stays valid because the hash is const and lives as long as the program. Names
    // must carry the "Chunk_" prefix; an unknown one gives null, which callers have to check.
    return found == byName.end() ? nullptr : &*found;
}
