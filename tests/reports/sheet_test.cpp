/*
 * Writes reports::Sheet to .xlsx files in a per-process temporary folder and reads them back.
 * Members are extracted with the unzip command, shared strings are parsed in order, and each
 * shared-string cell of sheet1 is mapped to its text. The cases cover cell placement, overwriting,
 * empty texts, an unwritable path, a row beyond the sheet's limit, overlong texts, and
 * openInSpreadsheet with a RecordingOutput.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "reports/recording_output.h"
#include "reports/sheet.h"

namespace {

namespace fs = std::filesystem;

std::string unzipMember(const fs::path& book, const std::string& member) {
  // unzip -p writes the member to standard output. The book path is single-quoted for the shell,
  // and the unzip program must be on the PATH.
  std::string command = "unzip -p '" + book.string() + "' " + member;
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
  }
  // If the pipe cannot be opened, the result is empty.
  return out;
}

// Cell reference ("E1") to text, read back from the workbook's XML.
std::map<std::string, std::string> cellsOf(const fs::path& book) {
  // Read by hand: a regex over a cell of 32,767 characters runs out of stack.
  std::vector<std::string> strings;
  std::string shared = unzipMember(book, "xl/sharedStrings.xml");
  // Strings are collected in file order, so a cell's index in sheet1 is its position in this
  // vector.
  for (std::size_t at = shared.find("<t"); at != std::string::npos; at = shared.find("<t", at)) {
    const std::size_t open = shared.find('>', at) + 1, close = shared.find("</t>", open);
    strings.push_back(shared.substr(open, close - open));
    at = close;
  }
  std::map<std::string, std::string> cells;
  std::string sheet = unzipMember(book, "xl/worksheets/sheet1.xml");
  // Only cells typed t="s" are read, so any cell stored another way is left out of the map.
  std::regex c("<c r=\"([A-Z]+[0-9]+)\"[^>]*t=\"s\"[^>]*><v>([0-9]+)</v>");
  for (std::sregex_iterator it(sheet.begin(), sheet.end(), c), end; it != end; ++it)
    cells[(*it)[1]] = strings.at(std::stoul((*it)[2]));
  return cells;
}

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent runs from sharing the folder, and TearDown removes it.
    dir = fs::temp_directory_path() / ("qzr-sheet-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(SheetTest, WorkbookReadsBackWithTheTextsAtTheirCells) {
  reports::Sheet sheet;
  sheet.set(1, 5, "仁和药店商品列表");
  sheet.set(2, 1, "打印日期:2024-03-01");
  sheet.set(3, 1, "序号");
  // Column 14 is N.
  sheet.set(3, 14, "0012");  // numeric-looking text stays text
  sheet.set(4, 2, "旧");
  // The second set replaces the text at B4.
  sheet.set(4, 2, "阿莫西林");
  // An empty text writes no cell, so C4 is missing from the expected map.
  sheet.set(4, 3, "");

  fs::path book = dir / "out.xlsx";
  ASSERT_TRUE(sheet.save(book.string()));
  std::map<std::string, std::string> expected = {
      {"E1", "仁和药店商品列表"}, {"A2", "打印日期:2024-03-01"}, {"A3", "序号"}, {"N3", "0012"}, {"B4", "阿莫西林"}};
  EXPECT_EQ(cellsOf(book), expected);
}

TEST_F(SheetTest, UnwritableFileFails) {
  reports::Sheet sheet;
  sheet.set(1, 1, "x");
  // The parent folder does not exist, so save returns false.
  EXPECT_FALSE(sheet.save((dir / "missing" / "out.xlsx").string()));
}

TEST_F(SheetTest, CellOutsideTheSheetEndsTheWritingKeepingWhatCameBefore) {
  reports::Sheet sheet;
  sheet.set(1, 1, "前");
  // Row 2000000 is past the xlsx limit of 1048576 rows. Writing stops there, the row after it is
  // dropped too, and the file keeps A1.
  sheet.set(2000000, 1, "超出");
  sheet.set(2000001, 1, "后");
  fs::path book = dir / "cut.xlsx";
  EXPECT_FALSE(sheet.save(book.string()));
  EXPECT_EQ(cellsOf(book), (std::map<std::string, std::string>{{"A1", "前"}}));
}

// Texts longer than a cell holds are cut and marked; the rows after them
// are all written.
TEST_F(SheetTest, ATooLongCellIsCutAndMarkedAndEveryRowIsWritten) {
  // The cut leaves 32767 − 6 characters before the mark, so text plus mark fits the
  // 32767-character cell limit.
  const std::string mark = "…(已截断)";  // 6 characters
  std::string chinese;
  for (int i = 0; i < 32767; ++i) chinese += "中";
  reports::Sheet sheet;
  sheet.set(1, 1, std::string(40000, 'x'));
  sheet.set(1, 2, chinese);  // exactly full: kept whole
  // 32768 characters is one too many, so this cell is cut.
  sheet.set(2, 1, chinese + "中");
  sheet.set(3, 1, "后");
  fs::path book = dir / "long.xlsx";
  ASSERT_TRUE(sheet.save(book.string()));
  auto cells = cellsOf(book);
  EXPECT_EQ(cells["A1"], std::string(32767 - 6, 'x') + mark);
  EXPECT_EQ(cells["B1"], chinese);
  // The cut counts characters, not bytes: 32761 characters of a three-byte UTF-8 character are
  // 32761 × 3 bytes.
  EXPECT_EQ(cells["A2"], chinese.substr(0, (32767 - 6) * 3) + mark);
  EXPECT_EQ(cells["A3"], "后");
}

TEST_F(SheetTest, OpenInSpreadsheetWritesATemporaryWorkbookAndOpensIt) {
  reports::Sheet sheet;
  sheet.set(3, 2, "品名");
  reports::RecordingOutput out;
  ASSERT_TRUE(reports::openInSpreadsheet(sheet, out));
  ASSERT_EQ(out.opened.size(), 1u);
  fs::path book = out.opened[0];
  EXPECT_EQ(cellsOf(book), (std::map<std::string, std::string>{{"B3", "品名"}}));
  fs::remove(book);

  // Opening fails, but the workbook is still written and recorded, so the case deletes it.
  out.openSucceeds = false;  // no program to open it: the export just ends
  EXPECT_FALSE(reports::openInSpreadsheet(sheet, out));
  fs::remove(out.opened.back());

  // A workbook missing cells is removed, never opened as the whole list.
  out.openSucceeds = true;
  out.opened.clear();
  sheet.set(2000000, 1, "超出");
  // A cell beyond the sheet stops the export before anything is opened.
  EXPECT_FALSE(reports::openInSpreadsheet(sheet, out));
  EXPECT_TRUE(out.opened.empty());
}

}  // namespace
