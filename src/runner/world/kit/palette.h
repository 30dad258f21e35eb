/*
 * Names colours as 0xRRGGBB with no alpha byte. Both users can take them so: Kit::polygon masks a
 * colour to 24 bits, and QColor ignores the alpha of a QRgb.
 */
#pragma once

#include <QtGlobal>

/// The colours that the whole world is painted from.
namespace Palette {

inline constexpr quint32 ink = 0x1d1a2b;
inline constexpr quint32 steel = 0x4b4a66;
inline constexpr quint32 silver = 0xb9bfd0;
inline constexpr quint32 concrete = 0xcfc6c4;
inline constexpr quint32 white = 0xfbf7f0;
inline constexpr quint32 glass = 0x1f2c4d;

inline constexpr quint32 purple = 0x6a2fa8;
inline constexpr quint32 plum = 0x2b0d3e;
inline constexpr quint32 gold = 0xfcc702;
inline constexpr quint32 orange = 0xff8a2b;
inline constexpr quint32 red = 0xe8333f;
inline constexpr quint32 pink = 0xff4f8b;
inline constexpr quint32 cyan = 0x45d9f0;
inline constexpr quint32 teal = 0x12a89d;
inline constexpr quint32 blue = 0x2b6fe0;
inline constexpr quint32 green = 0x1f9d55;

inline constexpr quint32 sand = 0xf7dc9c;
inline constexpr quint32 grass = 0x6fbf4a;
inline constexpr quint32 rock = 0x9a8478;
inline constexpr quint32 bark = 0x8a5a3c;
inline constexpr quint32 lampLight = 0xffe2a0;

// An array can go straight to Kit::oneOf, which takes the count from its type. Adding or removing
// a colour changes what the same roll picks.
inline constexpr quint32 accents[] = {gold, orange, red, pink, teal, blue, purple};
inline constexpr quint32 leaves[] = {0x3fa845, 0x5cc04a, 0x2e9a58, 0x86cc42};

} // namespace Palette
