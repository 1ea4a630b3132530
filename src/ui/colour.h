// Colours as the original numbered them: a long holding blue, green and red
// bytes (&HBBGGRR), or a system colour (&H80000000 + index).
#pragma once

#include <cstdint>

namespace ui {

using Colour = std::uint32_t;

// RGB(r, g, b) as the original built it: red in the low byte.
inline constexpr Colour rgb(int r, int g, int b) {
  return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}

inline constexpr Colour vbBlack = 0x000000;
inline constexpr Colour vbWhite = 0xFFFFFF;
inline constexpr Colour vbRed = 0x0000FF;
inline constexpr Colour vbGreen = 0x00FF00;
inline constexpr Colour vbBlue = 0xFF0000;
inline constexpr Colour vbYellow = 0x00FFFF;

// System colours.
inline constexpr Colour vbScrollBars = 0x80000000;
inline constexpr Colour vbDesktop = 0x80000001;
inline constexpr Colour vbActiveTitleBar = 0x80000002;
inline constexpr Colour vbInactiveTitleBar = 0x80000003;
inline constexpr Colour vbMenuBar = 0x80000004;
inline constexpr Colour vbWindowBackground = 0x80000005;
inline constexpr Colour vbWindowFrame = 0x80000006;
inline constexpr Colour vbMenuText = 0x80000007;
inline constexpr Colour vbWindowText = 0x80000008;
inline constexpr Colour vbTitleBarText = 0x80000009;
inline constexpr Colour vbActiveBorder = 0x8000000A;
inline constexpr Colour vbInactiveBorder = 0x8000000B;
inline constexpr Colour vbApplicationWorkspace = 0x8000000C;
inline constexpr Colour vbHighlight = 0x8000000D;
inline constexpr Colour vbHighlightText = 0x8000000E;
inline constexpr Colour vbButtonFace = 0x8000000F;
inline constexpr Colour vbButtonShadow = 0x80000010;
inline constexpr Colour vbGrayText = 0x80000011;
inline constexpr Colour vbButtonText = 0x80000012;
inline constexpr Colour vbInactiveCaptionText = 0x80000013;
inline constexpr Colour vb3DHighlight = 0x80000014;
inline constexpr Colour vb3DDKShadow = 0x80000015;
inline constexpr Colour vb3DLight = 0x80000016;
inline constexpr Colour vbInfoText = 0x80000017;
inline constexpr Colour vbInfoBackground = 0x80000018;

inline constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

// The colour as 0xRRGGBB for drawing; system colours take the classic
// desktop scheme's values.
std::uint32_t toRgbHex(Colour c);

}  // namespace ui
