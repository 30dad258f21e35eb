#pragma once

#include "events/checkin/checkin_list_page.h"

/// Builds three sample cards for demonstrations. It is no part of the task flow.
class checkinManagerScript : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheckinManagerScript)
    SCENE_REF(preCheckinScript, preCheckInObj)
    SCENE_REF(QQmlComponent, checkInElementObj)
    SCENE_REF(QQuickItem, checkInElementScrollPar)

public:
    /// Only the first card can be chosen, and it opens the map directly.
    Q_INVOKABLE void initCheckinElements() const;
};
