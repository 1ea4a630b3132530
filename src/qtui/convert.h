// Conversions between the window model and Qt: texts, twips, colours,
// fonts and key codes.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "ui/colour.h"
#include "ui/constants.h"
#include "ui/control.h"

class QKeyEvent;

namespace qtui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Twips to screen pixels (15 to a pixel) and back.
inline int px(int twips) { return (twips >= 0 ? twips + ui::TwipsPerPixel / 2 : twips - ui::TwipsPerPixel / 2) / ui::TwipsPerPixel; }
inline int twips(int pixels) { return pixels * ui::TwipsPerPixel; }

// The colour as drawn (system colours in the classic scheme).
QColor toQColor(ui::Colour c);

// The Qt font for a model font: 宋体/新宋体 the CJK serif, 楷体_GB2312 the kai
// face, any other name a CJK sans; the point size at 96 dpi as pixels, so
// texts fit the twip geometry on any screen.
QFont uiFont(const ui::Font& font);

// The original's key code for a Qt key (0 when it has none), and the shift
// argument (vbShiftMask ...) for the event's modifiers.
int vbKeyCode(const QKeyEvent& event);
int vbShift(const QKeyEvent& event);

// Character positions of the model (code points) and of a QString (UTF-16).
int qtPos(const QString& text, int chars);
int charPos(const QString& text, int qtIndex);

}  // namespace qtui
