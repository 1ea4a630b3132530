// A logged-in program with the master-data windows registered, and small
// helpers to put rows in place and read the grid.
#pragma once

#include <string>
#include <vector>

#include "masterdata/register.h"
#include "support/app_fixture.h"
#include "support/ledger_rows.h"
#include "ui/ui.h"

namespace mdtest {

inline constexpr const char* kSearchWays =
    "请使用以下任何一种方法进行检索：\r\n"
    "1.输入供应商编号的前几位，按回车键；\r\n"
    "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n"
    "3.输入汉字(只要供应商名称包含即可),按回车键；\r\n"
    "4.直接按回车键(显示所有供应商)。";

class MasterDataTest : public testsupport::AppTest {
 protected:
  MasterDataTest() {
    masterdata::RegisterWindows(ctx.forms());
    ctx.ProviderScanHelp = std::string("未检索到供应商信息，请重新检索！\r\n") + kSearchWays;
  }

  // Loads and shows the window as the menu does.
  template <class T>
  T& open(const char* name) {
    auto& f = ctx.forms().get<T>(name);
    f.show();
    return f;
  }

  void addProvider(const std::string& number, const std::string& name, const std::string& pyjm,
                   const std::string& addr = "", const std::string& man = "", const std::string& tele = "") {
    db().exec("insert into provider (providernumber,pyjm,providername,liaiaddr,liaiman,liaitele) values(?,?,?,?,?,?)",
              {number, pyjm, name, addr, man, tele});
  }

  // A purchase row of the stock ledger naming the supplier.
  void addLedgerRow(const std::string& number, const std::string& name) {
    testsupport::LedgerRow("RK001").set("FrugNumber", "201001").partner(number, name).write(db());
  }

  // Replaces a text box's text as a person would (an empty text erases it).
  void retype(ui::TextBox& box, const std::string& text) {
    drv.retype(box, text);
    if (text.empty() && !box.text().empty()) drv.press(box, ui::Key::Back);
  }

  int logRows() { return std::stoi(db().scalar("select count(*) from Log")); }

  // The texts of one grid column from row 1 down.
  static std::vector<std::string> column(const ui::FlexGrid& grid, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < grid.rows(); ++r) out.push_back(grid.textMatrix(r, col));
    return out;
  }

  // The grid row holding that number in column 1; -1 when none.
  static int rowOf(const ui::FlexGrid& grid, const std::string& number) {
    for (int r = 1; r < grid.rows(); ++r)
      if (grid.textMatrix(r, 1) == number) return r;
    return -1;
  }
};

}  // namespace mdtest
