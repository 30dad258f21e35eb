import QtQuick
import Marlox

// Every page, from the bottom to the top.
UIManager {
    id: pageManager

    readonly property alias spinner: spinner

    anchors.fill: parent

    // Start-up and the racing event
    LoadingPage {}
    SplashPage {}
    ByLayout { current: RegistrationPage {} code: OlderRegistrationPage {} }
    ByLayout { current: CodePage {} older: OlderCodePage {} }
    TouchToStartPage {}
    GameLaunchPage {}
    LobbyPage {}

    // The celebrity events
    FavouritePage {}
    HubPage {}

    // The account screens

    // Tasks

    // The map scene and the game scenes
    SceneSlot { anchors.fill: parent }

    // The HUD and what opens from it
    HudPage {}

    // Pop-ups
    ResultPage {}

    // What the events ask or tell the user
    FollowPopup {}
    NoEventsPage { manager: pageManager }
    CameraPermissionPage {}
    LocationPermissionPage {}

    // Loading covers
    NoInputPage {}
    IngameLoadingPage {}
    PotraitLoadingPage {}

    // System dialogs
    ScoreNotPostedPage {}
    ForceUpdatePage {}
    NoInternetPage {}
    ExitPage {}

    Spinner {
        id: spinner
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.large }
        size: 84
        visible: false
    }
}
