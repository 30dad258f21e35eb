import QtQuick
import Marlox

// What the older task pages show: a notice and the way back.
Item {
    id: stub

    property alias icon: notice.icon
    property alias title: notice.title
    property alias message: notice.message

    signal back

    anchors.fill: parent

    Backdrop {}
    TopBar { backName: "OnBackClick"; onBack: stub.back() }
    EmptyNotice { id: notice; anchors.centerIn: parent }
}
