import QtQuick
import Marlox

// Every page, from the bottom to the top.
UIManager {
    id: pageManager

    readonly property alias spinner: spinner
    readonly property alias scanner: scanner

    anchors.fill: parent

    // Start-up and the racing event
    LoadingPage {}
    SplashPage {}
    ByLayout { current: RegistrationPage {} code: OlderRegistrationPage {} }
    ByLayout { current: CodePage {} older: OlderCodePage {} }
    TouchToStartPage {}
    GameLaunchPage {}
    LobbyPage {}
    TutorialPage {}

    // The celebrity events
    FavouritePage {}
    ByLayout { current: HubPage {} older: OlderEventPage {} }
    MainBannerPage { manager: pageManager }
    MainBarPages { manager: pageManager; belowHud: hud.visible }

    // The account screens
    SignUpPage {}
    ByLayout { current: ProfilePage {} older: OlderProfilePage {} }
    ByLayout { current: EditProfilePage {} older: OlderEditPage {} }
    ByLayout { current: LeaderboardPage {} older: OlderBoardPage {} }
    PrivateProfilePage {}

    // Tasks
    QrListPage {}
    QrCodePage {}
    CheckinListPage {}
    GameSelectionPage {}

    // The map scene and the game scenes
    SceneSlot { anchors.fill: parent }

    // The HUD and what opens from it
    MenuStripPage {}
    HelpPage { id: help }
    LegalPage { id: legal }
    HudPage { id: hud; helpIsCurrent: help.visible && !help.overlay; legalIsCurrent: legal.visible && !legal.overlay }
    WelcomeVideoPage {}
    TournamentVideoPage {}
    InstructionVideoPage {}
    LinkVideoPage {}
    BellPage {}
    InformationPage {}
    InformationSubPage {}
    PrizesPage {}
    LanguagesPage {}
    SettingsPage {}
    TermsPage {}

    // Pop-ups
    QrScanStubPage {}
    CheckinStubPage {}
    GameplayConfirmationPage {}
    PoolConfirmationPage {}
    QrStepsPage {}
    QrScanner { id: scanner }
    TaskResultPage {}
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
    GameServicesRequiredPage {}
    NoInternetPage {}
    ExitPage {}

    Spinner {
        id: spinner
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.large }
        size: 84
        visible: false
    }
}
