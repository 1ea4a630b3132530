/*
 * Helpers for the data-initialisation windows: a case-insensitive table lookup in sqlite_master,
 * an update-or-insert of the initialisation flag, and the designed placement of five note labels
 * and of an icon button.
 */
#include "periods/initdata.h"

namespace periods {

bool TableExists(data::DbConn& db, std::string_view table) {
  return db.first("select 1 from sqlite_master where type='table' and name=? collate nocase", {table}).has_value();
}

void WriteInitState(data::DbConn& db, int state) {
  // An update that touches no row means the table is empty, so the flag row is inserted instead;
  // when rows exist, every one of them gets the state.
  if (db.exec("update initflag set flag=?", {state}) == 0) db.exec("insert into initflag (flag) values(?)", {state});
}

namespace {

constexpr ui::Colour kNoteColour = ui::rgb(128, 0, 0);

}  // namespace

void placeNote(std::array<ui::Label*, 5> labels, std::array<const char*, 5> captions, int left, int top, int width) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The labels stack 300 twips apart, from top down to top+1200.
    labels[i]->move(left, top + static_cast<int>(i) * 300, width, 255);
    labels[i]->setCaption(captions[i]);
    labels[i]->setForeColor(kNoteColour);
    labels[i]->setTransparent(true);
  }
}

void placeButton(ui::CommandButton& button, ui::PictureBox& icon, const char* caption, const char* picture, int left,
                 int top) {
  button.move(left, top, 1455, 435);
  button.setCaption(caption);
  icon.move(left + 120, top + 90, 240, 240);
  icon.setBorderStyle(0);
  icon.setTabStop(false);
  icon.setPicture(picture);
}

}  // namespace periods
