import QtQuick
import Marlox

// One state for each screen.
Item {
    // Start-up and the racing event
    CSplashScreenState {}
    CRegistration {}
    CRegistrationOTPState {}
    CLoading {}
    CTouchTostart {}
    CGameLaunchState {}
    CForceUpdateState {}
    CMainMenuState {}
    CRaceGameState {}

    // The celebrity events
    CMain {}
    CCelebrityActivity {}

    // The account and information screens
    CSignUpState {}
    CPlayerProfileState {}
    CPlayerEditProfileState {}
    CLeaderboardState {}
    CGooglePrivateProfileState {}
    CHelpState {}
    CLegalState {}
    CWelcomeVideoState {}
    CInstructionVideoState {}

    // Tasks
    CQRListState {}
    CQRCodeActivity {}
    CMapListState {}
    CMapActivity {}
    CGameSelectionState {}
    CGameActivity {}
}
