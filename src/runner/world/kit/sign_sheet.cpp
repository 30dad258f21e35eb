/*
 * Paints boards, shop signs, posters, digits and the speed dial into one image, and tells where
 * each of them lies. Painting and lookup share the same cell functions, so a cell that moves does
 * so for both. paint works in whole pixels, while the lookups pass the cell through unit, which
 * trims it and scales it to the sheet.
 */
#include "runner/world/kit/sign_sheet.h"

#include "runner/world/kit/palette.h"

#include <QPainter>

namespace {

using namespace Palette;

struct Lettering {
    const char* text;
    QRgb ink;
    QRgb ground;
};

// In the order of SignSheet::Board.
constexpr Lettering boards[] = {
    {"SEA LINK", white, blue},     {"HILL TUNNEL", white, green}, {"METRO", white, pink},
    {"MARINE DRIVE", white, teal}, {"CITY CENTRE", white, green}, {"MARLOX CENTRAL", plum, gold},
    {"MARLOX", gold, plum},        {"TAXI", ink, gold},           {"42 SEAFRONT", orange, ink},
    {"CARGO", white, steel},       {"EXIT", white, green},        {"HOTEL", pink, white},
};
constexpr Lettering shops[] = {
    {"CHAI", plum, gold},    {"BOOKS", white, teal},  {"SWEETS", white, pink},  {"CINEMA", gold, plum},
    {"DOSA", white, orange}, {"MOTO", white, red},    {"BAZAAR", gold, purple}, {"JUICE", plum, 0x9be04a},
    {"RADIO", cyan, ink},    {"TAILOR", blue, white}, {"BAKERY", red, sand},    {"CAFE", white, blue},
};
constexpr Lettering posters[] = {
    {"MARLOX\nRACING", gold, purple},
    {"FULL\nTHROTTLE", white, pink},
    {"MANGO\nFIZZ", plum, orange},
    {"RIDE THE\nNIGHT", plum, cyan},
};

constexpr QSize sheetSize(1024, 768);

// Four cells to a row: index 5 lies at x 256, y 64. Boards and shops together fill 24 cells, which
// end at y 384 where the posters begin, so a further entry needs a new layout.
QRect boardCell(int index) {
    return {index % 4 * 256, index / 4 * 64, 256, 64};
}
QRect shopCell(int index) {
    return boardCell(int(std::size(boards)) + index);
}
QRect posterCell(int index) {
    return {index * 256, 384, 256, 128};
}
// Digits stand to the right of the dial, 64 apart: 9 covers x 864 to 904. The value must be 0 to
// 9, as nothing wraps it.
QRect digitCell(int value) {
    return {288 + value * 64, 544, 40, 56};
}
constexpr QRect dialCell(0, 512, 256, 256);

// A little inside the cell, so that its neighbours do not bleed in.
QRectF unit(QRectF cell) {
    cell.adjust(2, 2, -2, -2);
    return {cell.x() / sheetSize.width(), cell.y() / sheetSize.height(), cell.width() / sheetSize.width(),
            cell.height() / sheetSize.height()};
}

void write(QPainter& painter, QRectF area, const QString& text, QRgb colour, int size) {
    QFont font("League Spartan");
    font.setWeight(QFont::ExtraBold);
    font.setPixelSize(size);
    // Measured at full size first, then shrunk to fit the width but never enlarged: text 300 wide
    // in an area of 200 goes from 50 to 33 pixels.
    const qreal width = QFontMetricsF(font).boundingRect(area, Qt::AlignCenter, text).width();
    font.setPixelSize(int(size * std::min(1.0, area.width() / width)));
    painter.setFont(font);
    painter.setPen(QColor(colour));
    // Capitals stand high in this face's line.
    painter.drawText(area.translated(0, font.pixelSize() * 0.1), Qt::AlignCenter | Qt::TextDontClip, text);
}

void paintBoard(QPainter& painter, QRect cell, const Lettering& lettering) {
    painter.fillRect(cell, QColor(lettering.ground));
    painter.setPen(QPen(QColor(lettering.ink), 3));
    painter.drawRoundedRect(cell.adjusted(6, 6, -6, -6), 6, 6);
    write(painter, cell.adjusted(18, 0, -18, 0), lettering.text, lettering.ink, 50);
}

void paintDial(QPainter& painter) {
    painter.fillRect(dialCell, QColor(ink));
    // The origin stays moved afterwards, so paint has to draw the dial last.
    painter.translate(QRectF(dialCell).center());
    const QRectF rim(-116, -116, 232, 232);
    painter.setPen(QPen(QColor(purple), 12, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree, and negative spans run clockwise. Purple covers
    // 225 degrees from the lower left and red the last 45, which is speed 200 to 240.
    painter.drawArc(rim, 225 * 16, -225 * 16);
    painter.setPen(QPen(QColor(red), 12, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(rim, 0, -45 * 16);
    for (int speed = 0; speed <= SignSheet::dialTop; speed += 10) {
        // Spreads the speeds over 270 degrees: 0 points to 225, the lower left, 120 straight up
        // and 240 to -45.
        const QPointF outward = QLineF::fromPolar(1, 225 - 270.0 * speed / SignSheet::dialTop).p2();
        const bool numbered = speed % 40 == 0;
        painter.setPen(QPen(QColor(white), numbered ? 6 : 3));
        painter.drawLine(outward * (numbered ? 102 : 109), outward * 120);
        if (numbered)
            write(painter, {outward * 74 - QPointF(24, 20), QSizeF(48, 40)}, QString::number(speed), white,
                  28);
    }
}

} // namespace

QRectF SignSheet::board(Board board) {
    return unit(boardCell(int(board)));
}

QRectF SignSheet::shop(int number) {
    // Numbers from 0 up wrap round: 14 becomes 2, the SWEETS board.
    return unit(shopCell(number % int(std::size(shops))));
}

QRectF SignSheet::poster(int number) {
    return unit(posterCell(number % int(std::size(posters))));
}

QRectF SignSheet::digit(int value) {
    return unit(digitCell(value));
}

QRectF SignSheet::dial() {
    return unit(dialCell);
}

QImage SignSheet::paint() {
    QImage sheet(sheetSize, QImage::Format_RGBX8888);
    // A new QImage has undefined pixels, and the cells do not cover the whole sheet.
    sheet.fill(QColor(ink));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(std::size(boards)); ++i)
        paintBoard(painter, boardCell(i), boards[i]);
    for (int i = 0; i < int(std::size(shops)); ++i)
        paintBoard(painter, shopCell(i), shops[i]);
    for (int i = 0; i < int(std::size(posters)); ++i)
        paintBoard(painter, posterCell(i), posters[i]);
    for (int value = 0; value < 10; ++value)
        write(painter, digitCell(value), QString::number(value), gold, 62);
    paintDial(painter);
    return sheet;
}
