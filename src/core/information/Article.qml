import QtQuick
import Marlox

// Cards for `sections`, each [icon, title, text]. They exist only while they can be seen.
Column {
    id: article

    property var sections: []

    width: parent.width
    spacing: Theme.small

    Repeater {
        model: article.visible ? article.sections : []

        InfoCard {
            required property var modelData

            icon: modelData[0]
            title: modelData[1]
            body: modelData[2]
        }
    }
}
