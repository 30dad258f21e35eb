#pragma once

#include <QString>

#include <array>

/// The measures on which the rules and the view agree, in world units.
namespace Road {

inline constexpr std::array<float, 4> laneCentres{-9, -3, 3, 9};
inline constexpr float kerb = 12.6F;
/// The rider's x stays within this.
inline constexpr float steeringLimit = 11.4F;

/// A chunk reaches half of this to either side of its z.
inline constexpr float chunkSize = 60;
/// The road never ends, and no car appears, nearer than this: the view must have faded out by then.
inline constexpr float sightLimit = 460;

/// Barricades stand on both sides from this |x| to the kerb, centred on the chunk's z.
inline constexpr float barricadeFace = 11.6F;
inline constexpr float barricadeLength = 48;

inline bool hasBarricades(const QString& chunkName) {
    return chunkName == u"Chunk_Metro_1_1" || chunkName == u"Chunk_SeaLink_Stretch" ||
           chunkName == u"Chunk_MarineDrive_2";
}

/// The bike's body, centred on the rider, and how far beyond it a vehicle still counts as a near miss.
inline constexpr float bikeWidth = 1;
inline constexpr float bikeLength = 3;
inline constexpr float nearMissReach = 1.3F;

} // namespace Road

enum class VehicleKind { Car, Taxi, Bus, Truck };

/// A vehicle's footprint is centred on its position.
struct VehicleTemplate {
    const char* name;
    VehicleKind kind;
    /// 0xRRGGBB
    unsigned paint;

    constexpr bool heavy() const { return kind == VehicleKind::Bus || kind == VehicleKind::Truck; }
    constexpr float width() const { return heavy() ? 4.2F : 3.4F; }
    constexpr float length() const { return kind == VehicleKind::Bus ? 17 : heavy() ? 13 : 7.5F; }
};

/// The pool holds each twice, and hands them out in this order.
inline constexpr VehicleTemplate vehicleTemplates[] = {
    {"Car_Red", VehicleKind::Car, 0xd7263d},      {"Car_Taxi_1", VehicleKind::Taxi, 0xfcc702},
    {"Car_White", VehicleKind::Car, 0xeef1f4},    {"Bus_Red", VehicleKind::Bus, 0xc8372d},
    {"Car_Blue", VehicleKind::Car, 0x1f6fe0},     {"Car_Green", VehicleKind::Car, 0x1fae7a},
    {"Car_Taxi_2", VehicleKind::Taxi, 0xfcc702},  {"Truck_Orange", VehicleKind::Truck, 0xf07f1a},
    {"Car_Silver", VehicleKind::Car, 0xaab2bd},   {"Car_Purple", VehicleKind::Car, 0x8447d6},
    {"Car_Orange", VehicleKind::Car, 0xff7a29},   {"Bus_Teal", VehicleKind::Bus, 0x149fa8},
    {"Car_Taxi_3", VehicleKind::Taxi, 0xfcc702},  {"Car_Sky", VehicleKind::Car, 0x55bdf0},
    {"Truck_Blue", VehicleKind::Truck, 0x2b59c3}, {"Car_Pink", VehicleKind::Car, 0xe8538f},
    {"Car_Cream", VehicleKind::Car, 0xf0dfb4},
};
