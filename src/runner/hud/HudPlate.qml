import QtQuick

// The dark ground that keeps a read-out legible against any sky.
Rectangle {
    radius: 30
    color: "#dc150620"
}
