import QtQuick
import Marlox

CProfileUIPage {
    id: page

    component Statistic: Panel {
        property alias icon: glyph.name
        property alias caption: caption.text
        readonly property alias value: value

        width: (parent.width - Theme.small) / 2
        height: 180
        radius: Theme.smallRadius

        Icon { id: glyph; x: 30; anchors.verticalCenter: parent.verticalCenter; size: 64; color: Theme.gold }
        Label { id: value; x: 120; y: 40; width: parent.width - x; text: "N/A"; font: Theme.heading; elide: Text.ElideRight }
        Label { id: caption; x: 120; y: 100; font: Theme.caption; color: Theme.textMuted }
    }
    component Group: Label { height: 60; verticalAlignment: Text.AlignBottom; font: Theme.overline; color: Theme.textMuted }

    _m_PageId: UIPage.PROFILE_PAGE
    _m_PageAnimator: animator
    _m_TitleUserName: playerName
    _m_TitleCityName: city
    _m_pic: avatar.picture
    _m_jackpot: jackpot.bodyLabel
    _m_rank: rank.value
    _m_points: points.value
    _m_TourParticipated: events.value
    _m_Taskcompleted: tasks.value
    _m_Highest_rank: bestRank.value
    _m_Lifetime_points: lifetime.value
    _GeneratedImg: code

    PageAnimator { id: animator; target: page }

    TabScreen {
        Item {
            width: parent.width
            height: 290

            Avatar { id: avatar; anchors.verticalCenter: parent.verticalCenter }
            Label { id: playerName; x: 282; y: 76; width: parent.width - x; font: Theme.title; elide: Text.ElideRight }
            Icon { x: 276; y: 168; name: "place"; size: 48; color: Theme.gold }
            Label { id: city; x: 332; y: 166; width: parent.width - x; color: Theme.textMuted; elide: Text.ElideRight }
        }
        ActionButton {
            objectName: "OnEditClick"
            width: parent.width
            icon: "edit"
            text: "EDIT PROFILE"
            secondary: true
            onClicked: page.OnEditClick()
        }
        Group { text: "THIS EVENT" }
        InfoCard { id: jackpot; icon: "emoji_events"; title: "Jackpot"; borderColor: Theme.gold }
        Row {
            width: parent.width
            spacing: Theme.small

            Statistic { id: rank; icon: "leaderboard"; caption: "Rank" }
            Statistic { id: points; icon: "bolt"; caption: "Points" }
        }
        Group { text: "ALL TIME" }
        Grid {
            width: parent.width
            columns: 2
            spacing: Theme.small

            Statistic { id: lifetime; icon: "stars"; caption: "Lifetime points" }
            Statistic { id: bestRank; icon: "military_tech"; caption: "Highest rank" }
            Statistic { id: events; icon: "event"; caption: "Events played" }
            Statistic { id: tasks; icon: "task_alt"; caption: "Tasks completed" }
        }
        Picture { id: code; anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 480; visible: !empty }
    }
}
