#include "reports/sheet.h"

#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <string_view>

#include "reports/output.h"

namespace reports {

namespace {

// A worksheet cell holds at most 32,767 characters (UTF-16 units, as the
// spreadsheet counts them). A longer text is cut to fit and its end marked,
// so that the row is still written and the cut can be seen.
constexpr std::size_t kCellUnits = 32767;
constexpr std::string_view kCutMark = "…(已截断)";

std::size_t Utf16Units(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }
bool IsLead(unsigned char c) { return (c & 0xC0) != 0x80; }

std::string FitCell(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char c : text)
    if (IsLead(c)) units += Utf16Units(c);
  if (units <= kCellUnits) return text;
  std::size_t room = kCellUnits;
  for (unsigned char c : kCutMark)
    if (IsLead(c)) room -= Utf16Units(c);
  std::size_t end = 0;
  units = 0;
  while (end < text.size()) {
    const auto lead = static_cast<unsigned char>(text[end]);
    if (units + Utf16Units(lead) > room) break;
    units += Utf16Units(lead);
    ++end;
    while (end < text.size() && !IsLead(static_cast<unsigned char>(text[end]))) ++end;
  }
  return text.substr(0, end) + std::string(kCutMark);
}

}  // namespace

void Sheet::set(int row, int col, std::string text) { cells_[{row, col}] = std::move(text); }

std::string Sheet::text(int row, int col) const {
  auto it = cells_.find({row, col});
  return it == cells_.end() ? std::string() : it->second;
}

bool Sheet::save(const std::string& path) const {
  lxw_workbook* book = workbook_new(path.c_str());
  if (book == nullptr) return false;
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  bool whole = sheet != nullptr;
  if (whole) {
    for (const auto& [cell, text] : cells_) {
      auto [row, col] = cell;
      if (text.empty()) continue;
      if (row < 1 || col < 1 ||
          worksheet_write_string(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1),
                                 FitCell(text).c_str(), nullptr) != LXW_NO_ERROR) {
        whole = false;
        break;
      }
    }
  }
  return workbook_close(book) == LXW_NO_ERROR && whole;
}

bool openInSpreadsheet(const Sheet& sheet, Output& output) {
  std::error_code ec;
  auto folder = std::filesystem::temp_directory_path(ec);
  if (ec) return false;
  std::string path = (folder / "qzr-export-XXXXXX.xlsx").string();
  int fd = mkstemps(path.data(), 5);
  if (fd < 0) return false;
  close(fd);
  // A workbook that lost cells is not shown as if it were the whole list.
  if (!sheet.save(path)) {
    std::filesystem::remove(path, ec);
    return false;
  }
  return output.openFile(path);
}

}  // namespace reports
