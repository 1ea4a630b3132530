#include "reports/sheet.h"

#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>

#include "reports/output.h"

namespace reports {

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
          worksheet_write_string(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1), text.c_str(),
                                 nullptr) != LXW_NO_ERROR) {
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
  bool whole = sheet.save(path);
  if (std::filesystem::file_size(path, ec) == 0 || ec) {
    std::filesystem::remove(path, ec);
    return false;
  }
  return output.openFile(path) && whole;
}

}  // namespace reports
