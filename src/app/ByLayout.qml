import QtQuick
import Marlox

// One key's page, where the layouts differ: `ByLayout { current: HubPage {}; older: EventPage {} }`.
Loader {
    property Component current
    property Component code: current
    property Component older: code

    anchors.fill: parent
    sourceComponent: SceneSettings.currentLayout ? current : SceneSettings.olderLayout ? older : code
}
