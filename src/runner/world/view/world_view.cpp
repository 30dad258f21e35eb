/*
 * Draws the world around the rider in two steps. LateUpdate() runs with the game: it eases the
 * motion values, feeds the speed gauge and asks for a new frame if something moves. draw() runs on
 * the loop's drawing signal: it blends between the last two updates, sets the uniforms, and then
 * places road, traffic, sky and bike on the stage. Until a scene has been handed to useScene()
 * there is no stage, and LateUpdate() only asks for one and keeps the motion up to date.
 */
#include "runner/world/view/world_view.h"

#include "engine/loop.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/rider/runner_player.h"
#include "runner/road/level_manager.h"
#include "runner/world/environment/environment_changer.h"
#include "runner/world/models/vehicles.h"
#include "runner/world/models/weather.h"
#include "runner/world/scenery/chunk_catalogue.h"
#include "runner/world/scenery/zones.h"
#include "runner/world/view/lens.h"
#include "runner/world/view/world_stage.h"

#include <QQuickWindow>

#include <cmath>

namespace {

using Style = WorldStage::Style;

constexpr float sightRange = Road::sightLimit - 5;
// The shaders fade things in over the last 70 units.
constexpr float fadeStart = sightRange - 70;
// Stands for a tunnel end that is not there, and for fog that never begins.
constexpr float nowhere = 1e5F;

QVector3D rgb(const QColor& colour) {
    return {colour.redF(), colour.greenF(), colour.blueF()};
}

// The factors act from right to left: saturation first, then contrast, then the stretch between
// shadows and highlights. Contrast turns about 0.4: at a contrast of 2, 0.4 becomes 0.8 - 0.4 and
// so stays put.
QMatrix4x4 gradingMatrix(const GradingProfile& profile) {
    constexpr QVector3D luma(0.3F, 0.59F, 0.11F);
    QMatrix4x4 saturation;
    for (int row = 0; row < 3; ++row) {
        // Each row adds up to 1, so greys keep their value. Saturation 0 makes all three rows the
        // luma, which is grey; 1 leaves the colour as it is.
        QVector3D weights = luma * (1 - profile.saturation);
        weights[row] += profile.saturation;
        saturation.setRow(row, {weights, 0});
    }
    QMatrix4x4 levels;
    levels.translate(rgb(profile.shadows));
    levels.scale(rgb(profile.highlights) - rgb(profile.shadows));
    levels.translate(QVector3D(1, 1, 1) * 0.4F * (1 - profile.contrast));
    levels.scale(profile.contrast);
    return levels * saturation;
}

float vibrationOf(const QString& clip) {
    return clip == u"Bike_Vibration_Super" ? 1 : clip == u"Bike_Vibration_1" ? 0.5F : 0.16F;
}

/// How much of the sun the rider sees on this chunk.
float openSkyOver(const QString& chunk) {
    const bool open = chunk.startsWith(u"Chunk_SeaLink") || chunk.startsWith(u"Chunk_MarineDrive");
    return open ? 1 : chunk.startsWith(u"Chunk_City") ? 0.4F : 0;
}

} // namespace

bool WorldView::drawsIn3D() {
    return QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

// Relies on LateUpdate() having chosen quality_ before it asked for the scene. Call it once: a
// second call would connect draw() again, and each frame would be drawn twice.
void WorldView::useScene(QObject* scene) {
    stage_ = scene->property("stage").value<WorldStage*>();
    stage_->prepare();
    stage_->setUniform("sightRange", sightRange);
    stage_->setUniform("pixelLights", quality_.path == RenderQuality::Path::VertexLit ? 0.0 : 1.0);
    connect(&Loop::get(), &Loop::drawing, this, &WorldView::draw);
}

void WorldView::LateUpdate() {
    if (!drawsIn3D())
        return;
    // Repeated on each update until useScene() has set the stage.
    if (!stage_) {
        quality_ = QualityTier::renderQuality();
        detail_ = QualityTier::isVeryLowEnd() ? Detail::Sparse
                  : QualityTier::isHighEnd()  ? Detail::Lavish
                                              : Detail::Full;
        emit sceneWanted(quality_.antiAliasing);
    }

    // The world stands still before and after a run, so that the window can rest.
    frameLength_ = runnerObj->gameStarted() && !Runner_SceneManager::gameOver ? Time::deltaTime() : 0;
    bigWheel->setRunning(frameLength_ > 0);
    // Covers a share of the remaining gap: about 0.067 of it in a frame of 1/60 second. The limit
    // of 1 keeps frames longer than a quarter of a second from overshooting, and a frame length of
    // 0 changes nothing.
    const auto ease = [this](float& value, float target) {
        value = std::lerp(value, target, std::min(1.0F, 4 * frameLength_));
    };
    motion_.time += frameLength_;
    ease(motion_.speed, runnerObj->riding() ? runnerObj->speed : 0);
    ease(motion_.vibration, vibrationOf(runnerObj->playerObj->bikeAnimator->currentClip()));
    // Chunks are measured from their middle, so this finds the one that covers z = 0.
    for (const Runner_Chunk& chunk : runnerObj->levelManagerRef->chunkList) {
        if (std::abs(chunk.z) <= Road::chunkSize / 2)
            ease(motion_.openSky, openSkyOver(chunk.name));
    }
    // Held at 100 percent, so that the needle stops at the dial's end when the speed goes beyond
    // it.
    speedGauge->val = std::min(100.0F, 100 * runnerObj->displayedSpeed() / SignSheet::dialTop);
    // preset_ changes only in draw(), so a new preset gets its frame even while the world stands
    // still.
    if (frameLength_ > 0 || preset_ != runnerObj->envChangerObj->preset())
        window()->update();
}

void WorldView::draw(float blend) {
    if (!isVisible())
        return;
    // At blend 1 this is the time of the latest update. With a frame of 0.02 seconds and a blend
    // of 0.25, it is 0.015 seconds earlier.
    time_ = motion_.time - (1 - blend) * frameLength_;
    // Comes before everything that reads preset_, which is null until the first preset is applied.
    if (const EnvironmentScript* preset = runnerObj->envChangerObj->preset(); preset != preset_)
        applyPreset(*preset);

    const Pose camera = worldCamera(blend);
    // A speed of 90 widens the view by a tenth.
    const Lens lens = Lens::forWorld(camera, window()->size(), 1 + motion_.speed / 900);
    // The Bike materials are left out: drawBike() gives them a lens of their own.
    for (const Style style : {Style::Near, Style::Far}) {
        stage_->setUniform(style, "lens", lens.matrix);
        stage_->setUniform(style, "pixelAngle", lens.pixelAngle);
    }
    stage_->setUniform("eye", camera.position);
    stage_->setUniform("time", time_);
    stage_->setUniform("speed", motion_.speed);
    stage_->setUniform("flare", preset_->lensFlareBrightness * motion_.openSky);
    stage_->setUniform("headlight", float(preset_->enableBikeLight) + runnerObj->boostLightIntensity / 10);

    drawRoad(blend);
    drawTraffic(blend);
    drawSky(camera.position);
    if (runnerObj->playerCamRef.active)
        drawBike(blend);
    // Must follow the last draw of the frame, or models drawn later would be counted towards the
    // next one.
    stage_->finishFrame();
}

// Runs only when the preset's address changes, so values altered within the current preset do not
// reach the materials.
void WorldView::applyPreset(const EnvironmentScript& preset) {
    preset_ = &preset;
    const SkyMaterial& sky = *preset.skyBoxMat;
    const bool graded = quality_.postProcessing && preset.postProcessingProfile;
    // The sun's colour is scaled by at least 1.2 less the lamps: with a flare of 0.5, lamps at 0
    // give 1.2 and lamps at 1 give 0.5. Without fog, the range is moved out of reach with its ends
    // still apart. Without grading, the matrix is the identity.
    const std::pair<const char*, QVariant> uniforms[] = {
        {"ambient", rgb(preset.ambientColor)},
        {"sunlight", rgb(preset.directionLightColor) * preset.directionLightIntensity},
        {"sunColour", rgb(sky.sun) * std::max(preset.lensFlareBrightness, 1.2F - preset.lamps)},
        {"sunDirection", preset.lensFlarePosition.normalized()},
        {"zenith", rgb(sky.zenith)},
        {"skyMiddle", rgb(sky.middle)},
        {"horizon", rgb(preset.fogColor)},
        {"fogRange",
         quality_.fog ? QVector2D(preset.fogStart, preset.fogEnd) : QVector2D(nowhere, 2 * nowhere)},
        {"street", rgb(preset.materialStreetColor)},
        {"footpath", rgb(preset.materialFootpathColor)},
        {"sea", rgb(preset.seaColor)},
        {"lamps", preset.lamps},
        {"wetness", float(preset.enableRain)},
        {"grading", graded ? gradingMatrix(*preset.postProcessingProfile) : QMatrix4x4()},
    };
    for (const auto& [name, value] : uniforms)
        stage_->setUniform(name, value);
}

Pose WorldView::worldCamera(float blend) const {
    Pose camera = runnerObj->worldCamRef.at(blend);
    if (runnerObj->playerCamRef.active) {
        // A part of a wheelie's tilt feels like all of it, and keeps the traffic in view above the bike.
        const float share = width() > height() ? 0.16F : 0.33F;
        // On a wide screen, a tilt 10 degrees away from the resting pitch moves the view by 1.6
        // degrees.
        camera.euler.setX(std::lerp(Runner_Player::worldCamPitch, camera.euler.x(), share));
        return camera;
    }
    // The crash: thrown up and back, the rider comes to lie on one side and still sees what was hit.
    const float fall = std::clamp(camera.euler.x() / -170, 0.0F, 1.0F);
    // The height rises to about 0.95 above the start at a fall of 0.38, then drops to 1.6 below it
    // at the end, while the camera moves back by 7, fastest at first.
    camera.position += QVector3D(0, 5 * fall - 6.6F * fall * fall, -7 * fall * (2 - fall));
    camera.euler.setX(std::lerp(Runner_Player::worldCamPitch, -4.0F, fall));
    return camera;
}

void WorldView::drawRoad(float blend) {
    const auto& chunks = runnerObj->levelManagerRef->chunkList;
    // The z of the tunnel's entry, then of its exit.
    QVector2D tunnel(nowhere, nowhere);
    // The list has to run from near to far, because the first chunk out of sight ends the loop.
    for (const Runner_Chunk& chunk : chunks) {
        const float start = chunk.zAt(blend) - Road::chunkSize / 2;
        if (start > sightRange)
            break;
        // Every chunk's name must be in the catalogue, as the result is used unchecked.
        const ChunkDesign& design = *chunkDesign(chunk.name);
        if (design.feature == ChunkDesign::TunnelEntry)
            tunnel[0] = start + Scenery::tunnelEntry;
        if (design.feature == ChunkDesign::TunnelExit)
            tunnel[1] = start + Scenery::tunnelExit;
        // A tunnel chunk with no entry before it means that the entry chunk has left the list, so
        // the tunnel reaches back without end.
        if (tunnel[0] == nowhere &&
            (design.feature == ChunkDesign::Tunnel || design.feature == ChunkDesign::TunnelExit))
            tunnel[0] = -nowhere;
        // Skips chunks that ended more than 10 units behind z = 0. It stands after the tunnel
        // checks, so that a skipped chunk can still set the tunnel's ends.
        if (start < -Road::chunkSize - 10)
            continue;

        // A hill reaches some way beyond its chunk.
        const Style style = start + 2 * Road::chunkSize > fadeStart ? Style::Far : Style::Near;
        stage_->draw(meshOf(design.build, design.variantFor(chunk.serial), detail_), style, {0, 0, start});
        if (chunk.barricades)
            stage_->draw(meshOf(Scenery::roadworks, 0, detail_), style, {0, 0, start});
        if (design.feature == ChunkDesign::BigWheel) {
            stage_->draw(meshOf(Scenery::bigWheel, 0, detail_), style,
                         Scenery::bigWheelHub + QVector3D(0, 0, start),
                         QQuaternion::fromEulerAngles(bigWheel->localEulerAngles()));
        }
    }
    // Needed only when the tunnel starts within sight and does not end there; otherwise its far
    // end would stand open.
    if (tunnel[0] < sightRange && tunnel[1] > sightRange)
        stage_->draw(meshOf(Scenery::tunnelPlug), Style::Far, {0, 0, sightRange});

    // The list must not be empty here.
    const float roadStart = chunks.front().zAt(blend) - Road::chunkSize / 2;
    stage_->setUniform("tunnel", tunnel);
    stage_->setUniform("roadStart", roadStart);
    // Wrapped where rain and mirrors both repeat.
    stage_->setUniform("travelled", float(chunks.front().serial % 5) * Road::chunkSize - roadStart);
}

void WorldView::drawTraffic(float blend) {
    for (const Runner_Car& car : runnerObj->carsList) {
        const Pose pose = car.seen.at(blend);
        // The pose is the car's middle. A car is skipped once its rear is out of sight, and fades
        // as soon as its front passes fadeStart.
        const float rear = pose.position.z() - car.model->length() / 2;
        if (!car.onRoad() || rear > sightRange)
            continue;
        // Only the position is passed on; the way the car faces is settled by the choice of mesh.
        stage_->draw(vehicleMesh(*car.model, pose.euler.y() > 90, detail_),
                     rear + car.model->length() > fadeStart ? Style::Far : Style::Near, pose.position);
    }
}

void WorldView::drawSky(QVector3D eye) {
    // Each preset's sky is built once and kept. A map never moves its entries, and the stage
    // relies on that, since it knows a mesh by its address.
    const auto [sky, isNew] = skies_.try_emplace(preset_);
    if (isNew)
        sky->second = skyMesh(*preset_, detail_);
    // Moves with the eye, so the rider never gets any nearer to the sky.
    stage_->drawSky(sky->second, eye + preset_->skyBoxPosition);
    if (runnerObj->envChangerObj->rainOn())
        stage_->draw(meshOf(rain), Style::Near, {});
}

#include "moc_world_view.cpp"
