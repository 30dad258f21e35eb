import QtQuick
import Marlox

CSignUpUIPage {
    id: page

    _m_PageId: UIPage.SignUp_PAGE
    _m_PageAnimator: animator
    _m_playername: playerName
    _usernameinputfield: userName
    _cityinputfield: city
    _m_Agedropdown: age
    _m_Age: age.label
    _m_Genderdropdown: gender
    _m_Gender: gender.label
    _m_notifytext: notice
    _m_pic: avatar.picture
    _m_next_butt: next

    PageAnimator { id: animator; target: page }
    Backdrop {}

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        width: parent.width - 2 * Theme.margin
        spacing: Theme.small

        Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter }
        Item { width: 1; height: Theme.tiny }
        Label { width: parent.width; text: "Create your fan profile"; font: Theme.title; horizontalAlignment: Text.AlignHCenter }
        Label {
            width: parent.width
            height: implicitHeight + Theme.small
            text: "Tell us who you are, and join the events."
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
        FormRow {
            caption: "PLAYER NAME"
            TextBox { id: playerName; objectName: "m_playername"; width: parent.width; icon: "person"; placeholder: "The name that other fans see" }
        }
        Row {
            width: parent.width
            spacing: Theme.small

            FormRow {
                width: (parent.width - Theme.small) / 2
                caption: "AGE"
                ChoiceField {
                    id: age
                    objectName: "m_Agedropdown"
                    title: "Your age"
                    label.color: Theme.textFaint
                    onClicked: page.OnAgedropdown()
                    onChosen: page.OnAgeNoClick()
                }
            }
            FormRow {
                width: (parent.width - Theme.small) / 2
                caption: "GENDER"
                ChoiceField {
                    id: gender
                    objectName: "m_Genderdropdown"
                    title: "Your gender"
                    options: ["Male", "Female"]
                    label.color: Theme.textFaint
                    onClicked: page.OnGenderdropdown()
                    onChosen: page.onGenderclick()
                }
            }
        }
        FormRow {
            caption: "CITY"
            TextBox { id: city; objectName: "cityinputfield"; width: parent.width; icon: "place"; placeholder: "Where you live" }
        }
        FormRow {
            caption: "GAMES ACCOUNT"
            TextBox { id: userName; objectName: "usernameinputfield"; width: parent.width; icon: "sports_esports" }
        }
    }
    Label {
        id: notice
        anchors { horizontalCenter: parent.horizontalCenter; bottom: next.top; bottomMargin: Theme.medium }
        text: "Please fill in every field to go on."
        font: Theme.caption
        color: Theme.gold
    }
    ActionButton {
        id: next
        objectName: "OnNextClick"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        text: "NEXT"
        onClicked: page.OnNextClick()
    }
}
