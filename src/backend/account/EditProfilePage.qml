import QtQuick
import Marlox

CEditProfileUIPage {
    id: page

    _m_PageId: UIPage.EDIT_PROFILE_PAGE
    _m_PageAnimator: animator
    _m_Titleplayername: titleName
    _m_Titleplayerusername: titleUserName
    _m_playername: playerName
    _m_Avatar: favourite
    _cityinputfield: city
    _m_Agedropdown: age
    _m_Age: age.label
    _m_Genderdropdown: gender
    _m_Gender: gender.label
    _m_pic: avatar.picture

    PageAnimator { id: animator; target: page }

    TabScreen {
        title: "Edit profile"

        Item {
            width: parent.width
            height: avatar.height

            Avatar { id: avatar; width: 156 }
            Label { id: titleName; x: 192; y: 26; width: parent.width - x; font: Theme.heading; elide: Text.ElideRight }
            Icon { x: 188; y: 94; name: "alternate_email"; size: 38; color: Theme.textMuted }
            Label { id: titleUserName; x: 230; y: 90; width: parent.width - x; font: Theme.caption; color: Theme.textMuted; elide: Text.ElideRight }
        }
        FormRow {
            caption: "PLAYER NAME"
            TextBox { id: playerName; objectName: "m_playername"; width: parent.width; icon: "person"; placeholder: "Keep my name" }
        }
        Row {
            width: parent.width
            spacing: Theme.small

            FormRow {
                width: (parent.width - Theme.small) / 2
                caption: "AGE"
                ChoiceField { id: age; objectName: "m_Agedropdown"; title: "Your age"; onChosen: page.OnAgeNoClick() }
            }
            FormRow {
                width: (parent.width - Theme.small) / 2
                caption: "GENDER"
                ChoiceField {
                    id: gender
                    objectName: "m_Genderdropdown"
                    title: "Your gender"
                    options: ["Male", "Female"]
                    onChosen: page.onGenderclick()
                }
            }
        }
        FormRow {
            caption: "CITY"
            TextBox { id: city; objectName: "cityinputfield"; width: parent.width; icon: "place"; placeholder: "Keep my city" }
        }
        FormRow {
            caption: "FAVOURITE CELEBRITY"
            bottomPadding: Theme.small
            TextBox { id: favourite; objectName: "m_Avatar"; width: parent.width; icon: "favorite"; interactable: false }
        }
        Row {
            width: parent.width
            spacing: Theme.small

            ActionButton {
                objectName: "OnNextClick"
                width: (parent.width - Theme.small) / 2
                icon: "cloud_upload"
                text: "BACK UP"
                secondary: true
                onClicked: page.OnNextClick()
            }
            ActionButton { objectName: "OnSaveClick"; width: (parent.width - Theme.small) / 2; text: "SAVE"; onClicked: page.OnSaveClick() }
        }
    }
    CloseButton { objectName: "OnProfileClick"; y: Theme.topBar; onClicked: page.OnProfileClick() }
}
