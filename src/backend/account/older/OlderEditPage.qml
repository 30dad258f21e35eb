import QtQuick
import Marlox

CEditProfilePage {
    id: page

    // Its outline and its text take the colours that the page gives it.
    component GenderButton: ButtonWidget {
        id: button

        width: (parent.width - Theme.small) / 2
        height: Theme.touch

        Panel { anchors.fill: parent; radius: Theme.smallRadius; color: "transparent"; borderColor: button.color }
        Label { anchors.centerIn: parent; text: button.text; font: Theme.button; color: button.textColor }
    }

    _m_PageId: UIPage.EDIT_PROFILE_PAGE
    _m_PageAnimator: animator
    _m_playername: playerName
    _cityinputfield: city
    _m_player_Bio: bio
    _m_NickNameText: nickname
    _m_Agedropdown: age
    _m_Age: age.label
    _m_Citydropdown: cities
    _City_name_list: ["Ahmedabad", "Bengaluru", "Chennai", "Delhi", "Hyderabad", "Jaipur", "Kolkata", "Mumbai", "Pune"]
    _m_maleButton: male
    _m_femaleButton: female
    _m_saveButton: save
    _m_notifytext: notice
    _m_avatarTemplate: AvatarTile {}
    _m_avatarParent: tiles

    PageAnimator { id: animator; target: page }

    TabScreen {
        title: "Edit profile"

        Label { id: nickname; color: Theme.textMuted }
        Label { id: bio; width: parent.width; visible: text !== ""; color: Theme.textMuted }
        FormRow { caption: "AVATAR"; Flow { id: tiles; width: parent.width; spacing: Theme.tiny } }
        FormRow {
            caption: "PLAYER NAME"
            TextBox { id: playerName; objectName: "m_playername"; width: parent.width; icon: "person"; placeholder: "The name that other fans see" }
        }
        Row {
            width: parent.width
            spacing: Theme.small

            FormRow {
                width: 240
                caption: "AGE"
                ChoiceField { id: age; objectName: "m_Agedropdown"; title: "Your age"; onChosen: page.OnAgeNoClick() }
            }
            FormRow {
                width: parent.width - 240 - Theme.small
                caption: "CITY"

                Row {
                    width: parent.width
                    spacing: Theme.tiny

                    TextBox { id: city; objectName: "cityinputfield"; width: parent.width - cities.width - Theme.tiny; icon: "place"; placeholder: "Where you live" }
                    ChoiceField {
                        id: cities
                        objectName: "m_Citydropdown"
                        width: 120
                        title: "Your city"
                        interactable: city.interactable
                        onChosen: page.OnCityClick()
                    }
                }
            }
        }
        FormRow {
            caption: "GENDER"

            Row {
                width: parent.width
                spacing: Theme.small

                GenderButton { id: male; objectName: "OnMaleClick"; text: "MALE"; onClicked: page.OnMaleClick() }
                GenderButton { id: female; objectName: "OnFemaleClick"; text: "FEMALE"; onClicked: page.OnFemaleClick() }
            }
        }
        Item {
            width: parent.width
            height: Theme.large

            Label { id: notice; anchors.centerIn: parent; text: "Please give your name, city and gender."; font: Theme.caption; color: Theme.gold }
        }
        Row {
            width: parent.width
            spacing: Theme.small

            ActionButton { objectName: "OnSkipClick"; width: male.width; text: "SKIP"; secondary: true; onClicked: page.OnSkipClick() }
            ActionButton { id: save; objectName: "OnSaveClick"; width: male.width; text: "SAVE"; onClicked: page.OnSaveClick() }
        }
    }
}
