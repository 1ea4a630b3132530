// What the start and the end of data initialisation share. The start
// empties every business table and opens the initialisation phase (state 1),
// the end closes it (state 2) once the initial period is set.
#pragma once

#include <array>
#include <string_view>

#include "app/context.h"
#include "ui/ui.h"

namespace periods {

// The database holds the table (any letter case). A table another part of
// the program has not declared yet holds no rows to clear or count.
bool TableExists(data::DbConn& db, std::string_view table);

// Sets the initialisation state, creating the row when the table has none.
void WriteInitState(data::DbConn& db, int state);

// The windows' five lines of notes and their buttons as designed.
void placeNote(std::array<ui::Label*, 5> labels, std::array<const char*, 5> captions, int left, int top, int width);
void placeButton(ui::CommandButton& button, ui::PictureBox& icon, const char* caption, const char* picture, int left,
                 int top);

}  // namespace periods
