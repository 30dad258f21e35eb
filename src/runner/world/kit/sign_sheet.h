#pragma once

#include <QImage>
#include <QRectF>

/// The one picture that holds all lettering in the world, and where each item lies in it (0 to 1).
namespace SignSheet {

/// Boards are four times as wide as they are high.
enum class Board {
    SeaLink,
    Tunnel,
    Metro,
    MarineDrive,
    City,
    Station,
    Marlox,
    Taxi,
    Bus,
    Cargo,
    Exit,
    Hotel
};

QRectF board(Board board);
/// Any number gives a shop's board, or a poster twice as wide as it is high.
QRectF shop(int number);
QRectF poster(int number);
QRectF digit(int value);
QRectF dial();

/// The speed at the end of the dial's three quarters of a turn.
inline constexpr int dialTop = 240;

QImage paint();

} // namespace SignSheet
