/*
 * Draws the rider's own bike in its own depth range, in front of the world. drawBike() builds one
 * origin and one handlebar frame from the blended camera and handle poses, then places the body,
 * the throttle hand and the instruments relative to them. It reads time_ and motion_, so
 * WorldView::draw() has to set time_ first, and it gives the Bike materials their lens before the
 * models are drawn.
 */
#include "runner/control/runner_scene_manager.h"
#include "runner/rider/runner_player.h"
#include "runner/speed/speedometer.h"
#include "runner/world/kit/mesh_library.h"
#include "runner/world/models/bike.h"
#include "runner/world/view/lens.h"
#include "runner/world/view/world_stage.h"
#include "runner/world/view/world_view.h"

#include <QQuickWindow>

#include <cmath>

namespace {

constexpr WorldStage::Style onBike = WorldStage::Style::Bike;

// The handlebar's frame is turned about; the models are built facing forward.
const QQuaternion turnedAbout = QQuaternion::fromEulerAngles(0, 180, 0);

QQuaternion rotationOf(QVector3D euler) {
    return QQuaternion::fromEulerAngles(euler);
}

} // namespace

void WorldView::drawBike(float blend) {
    const Runner_Player& player = *runnerObj->playerObj;
    const Pose handle = player.bikeHandleObj.at(blend);
    Pose camera = runnerObj->playerCamRef.at(blend);

    // In a wheelie the bike comes up with the rider.
    const float lift = camera.position.y() - Runner_Player::cameraStart.y();
    // The two rates differ, so the shake wanders instead of running along one line. It follows
    // time_, so it stops when the run stands still.
    const QVector3D shake(std::sin(time_ * 53) * 0.006F, std::sin(time_ * 71) * 0.009F, 0);
    const QVector3D origin = QVector3D(camera.position.x(), lift, 0.35F * lift) +
                             handle.position * QVector3D(0.3F, 1, 1) + shake * motion_.vibration;
    const QQuaternion handleFrame = rotationOf(handle.euler);
    const QQuaternion forward = handleFrame * turnedAbout;
    const Lens lens = Lens::forBike(camera, window()->size());
    stage_->setUniform(onBike, "lens", lens.matrix);
    stage_->setUniform(onBike, "pixelAngle", lens.pixelAngle);
    stage_->draw(meshOf(Bike::body), onBike, origin, forward);

    const QVector3D hand = player.handObj.at(blend).position;
    // 0 with the hand at its first height and 1 at its last. It is not clamped, and halfway it
    // twists the grip by -11 degrees.
    const float throttle = (hand.y() - Runner_Player::initHandPos.y()) /
                           (Runner_Player::lastHandPos.y() - Runner_Player::initHandPos.y());
    // Measured from the wrist's first rotation, so at that pose this is no turn at all.
    const QQuaternion wrist =
        rotationOf(player.wristObj.at(blend).euler) * rotationOf(Runner_Player::initWristRot).conjugated();
    // The fingers stay around the grip: the hand's drop is shown as a twist of it.
    const QVector3D onGrip = (hand + 2 * Runner_Player::initHandPos) / 3;
    // The rightmost rotation acts first: the twist in the model's own frame, then the turn to face
    // forward, then the wrist and the handlebar.
    stage_->draw(meshOf(Bike::throttleHand), onBike, origin + handleFrame * onGrip,
                 handleFrame * wrist * turnedAbout * rotationOf({-22 * throttle, 0, 0}));

    drawInstruments(origin + forward * Bike::dialCentre, forward * rotationOf(Bike::dashboardTilt));
}

void WorldView::drawInstruments(QVector3D centre, QQuaternion tilt) {
    stage_->draw(meshOf(Bike::needle), onBike, centre,
                 tilt * rotationOf({0, 0, float(speedGauge->pointer->rotation())}));
    // Centres the number on its window: three digits stand at -1, 0 and 1 digit widths. A negative
    // number is shown as 0, because a minus sign has no digit value to pick a mesh by.
    const auto show = [&](QVector3D window, int number) {
        const QString digits = QString::number(std::max(number, 0));
        QVector3D place = window - QVector3D(Bike::digitWidth * float(digits.size() - 1) / 2, 0, 0);
        for (const QChar digit : digits) {
            stage_->draw(meshOf(Bike::digit, digit.digitValue()), onBike, centre + tilt * place, tilt);
            place[0] += Bike::digitWidth;
        }
    };
    show(Bike::gearWindow, runnerObj->cur_gear);
    show(Bike::speedWindow + QVector3D(0, runnerObj->speedometerObj->speedTextY(), 0),
         qRound(runnerObj->displayedSpeed()));
}
