import QtQuick
import Marlox

EmptyNotice {
    anchors.centerIn: parent
    icon: "emoji_events"
    title: "No standings to show"
    message: "Event rankings come from a games service, and none is connected on this phone."
}
