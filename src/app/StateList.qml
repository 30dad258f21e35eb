import QtQuick
import Marlox

// One state for each screen.
Item {
    // Start-up and the racing event
    CSplashScreenState {}

    // The celebrity events

    // The account and information screens

    // Tasks
}
