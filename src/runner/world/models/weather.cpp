/*
 * Builds the sky as flat shapes on nested spheres around the eye, and the rain as a cloud of
 * points. skyMesh reads the preset's sky material and adds skyline, clouds, sun, stars and dome to
 * one kit. Most shapes go through cutOut, which turns corners given in degrees into points at the
 * distance of their layer. The layers draw their random numbers from the same kit, so an extra
 * draw in one of them changes those built after it.
 */
#include "runner/world/models/weather.h"

#include "runner/world/environment/environment_script.h"

#include <QQuaternion>
#include <QtMath>

namespace {

// Every layer of the sky lies beyond the world, and in front of the layer behind it.
constexpr float domeDistance = 1900;
constexpr float sunDistance = 1700;
// Each further cloud comes 9 nearer, so beyond about 55 clouds they would pass in front of the
// skyline.
constexpr float cloudDistance = 1500;
constexpr float skylineDistance = 1000;

/// Degrees to the right of the road and above the horizon.
QVector3D towards(float bearing, float elevation) {
    // A positive pitch turns the forward axis down, hence the minus. A bearing of 90 at elevation
    // 0 gives (1, 0, 0).
    return QQuaternion::fromEulerAngles(-elevation, bearing, 0) * QVector3D(0, 0, 1);
}

/// A flat shape of (bearing, elevation) corners. `veils` say how far each corner blends into the sky.
void cutOut(Kit& kit, const std::vector<QVector2D>& corners, const std::vector<float>& veils, float distance,
            Paint paint) {
    // Neither list may be empty: the first point gives the normal, which looks back at the eye,
    // and the veils repeat in turn, so a single one serves for all corners.
    std::vector<QVector3D> points;
    std::vector<QVector2D> uvs;
    for (size_t i = 0; i < corners.size(); ++i) {
        points.push_back(towards(corners[i].x(), corners[i].y()) * distance);
        uvs.emplace_back(veils[i % veils.size()], 0);
    }
    kit.polygon(Layer::Sky, points, uvs, -points[0], paint);
}

void dome(Kit& kit) {
    // The bands are narrowest just above the horizon. The last stops short of 90, where the upper
    // corners of a panel would fall together.
    constexpr float bands[] = {-89, -30, -2, 1, 4, 7, 10, 14, 18, 23, 28, 34, 42, 55, 72, 89.9F};
    for (size_t band = 1; band < std::size(bands); ++band) {
        const float low = bands[band - 1];
        const float high = bands[band];
        for (float bearing = -120; bearing < 120; bearing += 6) {
            cutOut(kit, {{bearing, low}, {bearing + 6, low}, {bearing + 6, high}, {bearing, high}}, {0},
                   domeDistance, {0, Finish::SkyDome});
        }
    }
}

void cloud(Kit& kit, const SkyMaterial& sky, float distance) {
    const QVector2D foot(kit.between(-62, 62), kit.between(5, 29));
    // Higher clouds are larger and clearer. At elevation 5 the size factor is 1.21 and the veil
    // 0.475; at 29 they are 2.71 and, by the lower limit, 0.1.
    const float size = kit.between(0.8F, 1.5F) * (0.9F + foot.y() / 16);
    const float veil = std::max(0.1F, 0.6F - foot.y() / 40);
    // Five half discs side by side, the middle one largest. Each arc runs from 0 to 180 degrees in
    // six points, and its closing edge forms the flat foot.
    for (int puff = -2; puff <= 2; ++puff) {
        const float radius = size * kit.between(0.8F, 1.25F) * (1.5F - 0.32F * float(std::abs(puff)));
        std::vector<QVector2D> arc;
        for (float angle = 0; angle <= 180; angle += 36) {
            const float turn = qDegreesToRadians(angle);
            arc.push_back(foot + QVector2D(size * 1.3F * float(puff) + 1.3F * radius * std::cos(turn),
                                           radius * std::sin(turn)));
        }
        cutOut(kit, arc, {veil}, distance, {sky.cloudTop.rgb(), Finish::SkyShape});
    }
    // The shaded base overlaps the feet of the puffs by 0.1 and lies 3 nearer, which still keeps
    // it behind the next cloud.
    const float half = size * 3.3F;
    cutOut(kit,
           {foot + QVector2D(-half, 0.1F), foot + QVector2D(half, 0.1F),
            foot + QVector2D(half - size, -0.22F * size), foot + QVector2D(size - half, -0.22F * size)},
           {veil}, distance - 3, {sky.cloudBase.rgb(), Finish::SkyShape});
}

void skyline(Kit& kit, const SkyMaterial& sky) {
    const Paint paint(sky.zenith.darker(130).rgb(), Finish::SkyShape);
    // The width drives the loop, so its lower limit must stay above zero. Heights grow from
    // nothing at bearing -16 to full at -4: at -10 a height of 4 becomes 2.
    for (float bearing = -70; bearing < 70;) {
        const float width = kit.between(0.7F, 1.6F);
        // The city lies across the bay; on the left the sea is open.
        const float height = kit.between(1.2F, 4.2F) * std::clamp((bearing + 16) / 12, 0.0F, 1.0F);
        cutOut(kit, {{bearing, 0}, {bearing + width, 0}, {bearing + width, height}, {bearing, height}},
               {1, 1, 0.8F, 0.8F}, skylineDistance, paint);
        bearing += width;
    }
}

void sun(Kit& kit, const EnvironmentScript& preset) {
    const SkyMaterial& sky = *preset.skyBoxMat;
    const QVector3D direction = preset.lensFlarePosition.normalized();
    // sunSize works as an angular radius in degrees: 2 gives 1700 * 0.0349, about 59.
    const float radius = sunDistance * qDegreesToRadians(sky.sunSize);
    // Square to the camera, or the wide lens would stretch it.
    kit.rod(direction * sunDistance, direction * sunDistance + towards(0, -12), radius, radius, 24,
            {sky.sun.rgb(), Finish::SkyShape});
    // At 900 the glare lies in front of the skyline, so it spills over the buildings.
    kit.halo(direction * skylineDistance * 0.9F, radius * 2.6F, {shade(sky.sun.rgb(), 0.8F), Finish::Flare});

    // The lens's ghosts lie on a line from the sun through the middle of the view.
    const struct {
        float along, radius;
        quint32 colour;
    } ghosts[] = {
        {0.35F, 0.16F, 0x705028}, {0.6F, 0.3F, 0x203c58}, {1.25F, 0.2F, 0x582860}, {1.6F, 0.45F, 0x403018}};
    // An `along` of 0 is the sun and 1 the middle of the view; larger values come out on the far
    // side. With the sun at x = 0.5, 0.6 gives 0.2 and 1.6 gives -0.3, before the scaling by 4.
    for (const auto& ghost : ghosts)
        kit.halo((direction + (QVector3D(0, -0.04F, 1) - direction) * ghost.along) * 4, ghost.radius,
                 {ghost.colour, Finish::Flare});
}

} // namespace

Mesh skyMesh(const EnvironmentScript& preset, Detail detail) {
    const SkyMaterial& sky = *preset.skyBoxMat;
    Kit kit(preset.current_environmentState, detail);
    skyline(kit, sky);
    for (int i = 0; i < sky.clouds; ++i)
        cloud(kit, sky, cloudDistance - 9 * float(i));
    if (sky.sunSize > 0)
        sun(kit, preset);
    // The random veil makes some stars fainter than others.
    for (int i = 0; i < sky.stars; ++i) {
        const QVector2D star(kit.between(-60, 60), kit.between(7, 50));
        const float size = kit.between(0.14F, 0.26F);
        cutOut(kit,
               {star, star + QVector2D(size, 0), star + QVector2D(size, size), star + QVector2D(0, size)},
               {kit.between(0, 0.7F)}, domeDistance - 100, {0xffffff, Finish::SkyShape});
    }
    dome(kit);
    return kit.finish();
}

void rain(Kit& kit) {
    for (int i = 0; i < 900; ++i) {
        const QVector3D drop(kit.between(0, 30), kit.between(0, 17), kit.between(0, 40));
        // All four corners share one point, so the quad has no area yet. The uvs tell the corners
        // apart: x is the side and y the end of the streak.
        const QVector3D corners[] = {drop, drop, drop, drop};
        const QVector2D uvs[] = {{-1, 0}, {1, 0}, {1, 1}, {-1, 1}};
        kit.polygon(Layer::Glow, corners, uvs, {0, 1, 0}, {0xffffff, Finish::Rain});
    }
}
