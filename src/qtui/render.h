// Drawing windows offscreen, for tests and screenshots: a loaded form as the
// user would see it inside its frame (menu bar and controls), as an image or
// a PNG file, and checks that it shows something and that its Chinese texts
// have glyphs in the faces chosen for them. Works on the offscreen platform.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/flexgrid.h"
#include "ui/form.h"

namespace qtui {

class Pictures;

// Draws the loaded form (shown or not) into an image; pictures may be null
// (every picture drawn as an empty frame). The form's observer is put back
// afterwards.
QImage renderForm(ui::Form& form, const Pictures* pictures = nullptr);
// renderForm written to a PNG file; false when it cannot be written.
bool saveFormPng(ui::Form& form, const QString& path, const Pictures* pictures = nullptr);

// Pixels differing from the image's most common colour (0: a blank image).
int inkPixels(const QImage& image);

// The face a model font is drawn in on this machine ("AR PL UMing CN" ...).
QString resolvedFamily(const ui::Font& font);
// The texts of the form's window and controls with a character that the face
// chosen for it cannot draw (it would show as an empty box), one line each:
// "frmX.Label1: 库 not in AR PL UMing CN". Empty when all can be drawn.
std::vector<std::string> missingGlyphs(const ui::Form& form);

// The captions of the form's visible controls that do not fit the room their
// widget gives them, measured in the font they are drawn in: labels, command
// buttons, check and option buttons (beside their mark), tabs, frame
// captions, one line of a text or combo box, the rows of a combo's list
// (opened: one row per item from the top, each a line of the combo's font
// with room around it) and, with gridHeadings, the headings of grids (fixed
// rows, as the columns are sized now). One line each: "frmX.Label1:
// 计量单位名称： needs 84 px, has 80". Empty when all fit.
std::vector<std::string> clippedCaptions(ui::Form& form, bool gridHeadings = true);

// The visible controls of the form whose widgets, as the window is drawn, do
// not lie whole inside its client area (below the menu bar), one line each:
// "frmX.Command1: 81x33+48+80 outside the client area 219x103". Empty when
// every one is inside.
std::vector<std::string> controlsOutside(ui::Form& form);

// What keeps the editor laid over the grid's current cell (a text box, a
// drop-down, the grey locked box) from showing there on the drawn window:
// hidden, lower than a line of its font, not over the cell, under another
// widget or drawn over, without its frame, or a drop-down's arrow outside
// the cell or not drawn. "" when it shows whole.
std::string cellEditorFault(ui::Form& form, const ui::FlexGrid& grid, const ui::Control& editor);

}  // namespace qtui
