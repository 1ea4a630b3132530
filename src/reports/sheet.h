// A worksheet of texts written as an .xlsx workbook (libxlsxwriter), the
// export the report previews offer.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace reports {

class Output;

class Sheet {
 public:
  // Puts a text at a cell, counted from 1 as the worksheet does (A1 is 1, 1;
  // E2 is 2, 5). A later text for the same cell replaces it.
  void set(int row, int col, std::string text);
  // Text at a cell; empty when none was set.
  std::string text(int row, int col) const;

  // Writes a workbook of one worksheet to path, cells row by row. A text
  // longer than a cell holds (32,767 characters) is cut to fit and ends in
  // "…(已截断)". A cell that cannot be written (outside the sheet) ends the
  // writing; the file then holds the cells before it. True only when every
  // cell was written and the file saved.
  bool save(const std::string& path) const;

 private:
  std::map<std::pair<int, int>, std::string> cells_;
};

// Saves the sheet as a new temporary .xlsx and opens it with the desktop's
// default program. The file is left for that program. False when any step
// failed; a workbook that could not be written whole is removed, not opened.
bool openInSpreadsheet(const Sheet& sheet, Output& output);

}  // namespace reports
