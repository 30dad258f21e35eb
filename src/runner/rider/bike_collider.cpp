/*
 * Finds what the bike touches by sweeping boxes along the path that bike and object took since the
 * last physics step. A vehicle is tested against the body, then against each flank, while road
 * pieces meet only the body. Body hits go by name to OnTriggerEnter, which sorts them into crash,
 * sound or tunnel change; flank hits go to that side's near-miss script.
 */
#include "runner/rider/bike_collider.h"

#include "engine/trigger.h"
#include "runner/control/runner_scene_manager.h"
#include "runner/road/level_manager.h"
#include "runner/sound/sound_script.h"
#include "runner/world/environment/environment_changer.h"

namespace {

constexpr float barricadeGrace = 3;

// Apart from Chunk_SquareTunnel_1, each name in these two lists is the last piece of its blend,
// such as piece 3 of 3 from MarineDrive.
const QStringList tunnelEntries{"Chunk_Metro-SquareTunnel_Blend_1", "Chunk_MarineDrive-SquareTunnel_Blend_3",
                                "Chunk_Sealink-SquareTunnel_Blend_2", "Chunk_City-SquareTunnel_Blend_1",
                                "Chunk_SquareTunnel_1"};
const QStringList tunnelExits{"Chunk_SquareTunnel-MarineDrive_Blend_1", "Chunk_SquareTunnel-Metro_Blend_3",
                              "Chunk_SquareTunnel-Sealink_Blend_1", "Chunk_SquareTunnel-City_Blend_1"};

SweptBox body(float fromX, float toX) {
    return {{Road::bikeWidth, Road::bikeLength}, {fromX, 0}, {toX, 0}};
}

/// `side` is -1 for the left and 1 for the right.
SweptBox flank(float side, float fromX, float toX) {
    // (1 + 1.3) / 2 = 1.15, so the strip covers 0.5 to 1.8 from the rider's x and begins where the
    // body ends.
    const float offset = side * (Road::bikeWidth + Road::nearMissReach) / 2;
    return {{Road::nearMissReach, 1}, {fromX + offset, 0}, {toX + offset, 0}};
}

} // namespace

void BikeColliderScript::FixedUpdate() {
    const float toX = runnerObj->playerRef.position.x();
    // Stored before the early return, so the first step of a ride does not sweep from an old x.
    const float fromX = std::exchange(sweptX_, toX);
    if (!runnerObj->riding())
        return;
    sweepCars(fromX, toX);
    for (Runner_Chunk& chunk : runnerObj->levelManagerRef->chunkList)
        sweepChunk(chunk, fromX, toX);
}

void BikeColliderScript::sweepCars(float fromX, float toX) const {
    for (Runner_Car& car : runnerObj->carsList) {
        if (!car.onRoad())
            continue;
        // Stored before the distance test, so a car that comes near sweeps from its last step and
        // not from far away.
        const QVector3D from = std::exchange(car.sweptFrom, car.position);
        // Nearly all the traffic is far ahead or behind.
        const float reach = car.model->length() + Road::bikeLength;
        if (std::min(from.z(), car.position.z()) > reach || std::max(from.z(), car.position.z()) < -reach)
            continue;
        const SweptBox box{{car.model->width(), car.model->length()},
                           {from.x(), from.z()},
                           {car.position.x(), car.position.z()}};
        // A vehicle that hits the bike has not missed it.
        if (entersTrigger(body(fromX, toX), box))
            OnTriggerEnter(car.model->name);
        else if (entersTrigger(flank(-1, fromX, toX), box))
            leftSide->OnTriggerEnter(car.model->name);
        else if (entersTrigger(flank(1, fromX, toX), box))
            rightSide->OnTriggerEnter(car.model->name);
    }
}

void BikeColliderScript::sweepChunk(Runner_Chunk& chunk, float fromX, float toX) const {
    const auto from = float(std::exchange(chunk.sweptZ, chunk.z));
    const auto to = float(chunk.z);
    // Even a barricade reaches only 24 from the chunk's middle, so nothing beyond 60 can meet the
    // bike.
    if (to > Road::chunkSize)
        return;
    const auto meets = [&](float x, QVector2D size) {
        return entersTrigger(body(fromX, toX), {size, {x, from}, {x, to}});
    };

    // A piece reports itself at a line across its middle.
    if (meets(0, {2 * Road::kerb, 1})) {
        OnTriggerEnter(chunk.name);
        if (chunk.name == u"Chunk_SeaLink01")
            OnTriggerEnter("sealinksound");
    }
    // The strip is 1 wide around |x| = 12.1. At the steering limit of 11.4 the body reaches 11.9,
    // past the face at 11.6.
    constexpr float middle = (Road::barricadeFace + Road::kerb) / 2;
    constexpr QVector2D size(Road::kerb - Road::barricadeFace, Road::barricadeLength);
    if (chunk.barricades && (meets(-middle, size) || meets(middle, size)))
        OnTriggerEnter("Barricade");
}

void BikeColliderScript::OnTriggerEnter(const QString& name) const {
    Runner_SceneManager& run = *runnerObj;
    const bool barricade =
        name.contains(u"Barricade") && SharedRunState::totalGameTimeCounter > barricadeGrace;
    if (isVehicle(name) || barricade) {
        if (SharedRunState::staticGodMode || SharedRunState::playerCollided)
            return;
        run.SetPlayerCollided(true);
        run.SetGlassCrackObj(true);
    } else if (name == u"sealinksound") {
        run.soundScriptRef->PlaySealinkSound();
    } else if ((run.tunnelOn ? tunnelExits : tunnelEntries).contains(name)) {
        run.SetTunnelOn(!run.tunnelOn);
        run.envChangerObj->SetRainEffect(!run.tunnelOn);
    }
}

#include "moc_bike_collider.cpp"
