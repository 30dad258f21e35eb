import QtQuick
import Marlox

// The runner as a game task loads it, with the screens that come before its run.
RunnerScene {
}
