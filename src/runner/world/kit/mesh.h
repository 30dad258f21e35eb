#pragma once

#include <QByteArray>
#include <QVector2D>
#include <QVector3D>

#include <array>

/// How a surface answers to light. The numbers are repeated in world.vert.
enum class Finish {
    Matte,
    Gloss,
    Glass,
    Footpath,
    Lamp,
    NightLamp,
    Windows,
    RibbonWindows,
    CurtainWall,
    Lanes,
    Crossing,
    Asphalt,
    Sea,
    SkyDome,
    SkyShape,
    Halo,
    NightHalo,
    Flare,
    Tint,
    SunShadow,
    Shade,
    Wire,
    Rain,
};

struct Paint {
    Paint(quint32 colour, Finish how = Finish::Matte) : rgb(colour), finish(how) {}

    quint32 rgb;
    Finish finish;
};

/// The shader that draws a surface.
enum class Layer { Solid, Road, Water, Sky, Mirror, Sign, Glow };
inline constexpr int layerCount = int(Layer::Glow) + 1;

struct Vertex {
    QVector3D position;
    // Geometry has only float attributes; to save memory, these two hold three bytes each as a whole number.
    float colour;
    float normal;
    float finish;
    QVector2D uv;
};

/// A finished model, with its 16-bit indices grouped by layer. Copies share their data.
struct Mesh {
    QByteArray vertices;
    QByteArray indices;
    std::array<int, layerCount> indexCounts{};
};
