// The customers window's quick search and its numbered grid rows.
#include <algorithm>

#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "masterdata/frmCustomer.h"
#include "masterdata/frmCustomer_sql.h"

namespace masterdata {

namespace {

constexpr const char* kNotFound =
    "未检索到客户，请重新检索！\r\n"
    "请使用以下任何一种方法进行检索：\r\n"
    "1.输入客户编号的前几位，按回车键；\r\n"
    "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n"
    "3.输入汉字(只要客户名称包含即可),按回车键；\r\n"
    "4.直接按回车键(显示所有客户)。";

}  // namespace

// Apostrophes are dropped from the key before it becomes a LIKE pattern, and the grid is cleared
// first, so a mode other than 0 or 1 returns 0 with an empty grid. In mode 1 a numeric key matches
// number prefixes ("12" gives "12%"); any other key matches inside the pinyin code and, only when
// that lists nothing, inside the name.
int frmCustomer::SearchRecords(int mode, std::string key) {
  std::erase(key, '\'');
  mshResult.clear();
  if (mode == 0) return FillAll();
  if (mode != 1) return 0;
  auto fill = [&](const char* sql, const std::string& pattern) {
    int n = forms::FillGrid(mshResult, db(), sql, {pattern});
    gridFilled(n);
    return n;
  };
  int found = 0;
  if (value::IsNumeric(key)) {
    found = fill(customer_sql::kByNumber, key + "%");
  } else {
    found = fill(customer_sql::kByPyJm, "%" + key + "%");
    if (!found) found = fill(customer_sql::kByName, "%" + key + "%");
  }
  if (!found) MsgBox(kNotFound, ui::vbInformation, "客户信息检索");
  return found;
}

// Each fill, even one listing no rows, renumbers the grid and repaints its corner heading.
void frmCustomer::gridFilled(int) { NumberCustomerRows(); }

void frmCustomer::NumberCustomerRows() {
  // The other heading cells were painted by the fill.
  mshResult.setTextMatrix(0, 0, "序号");
  mshResult.setCellBackColorAt(0, 0, forms::kHeadingColour);
  mshResult.setCellForeColorAt(0, 0, ui::vbWindowBackground);
  forms::NumberRows(mshResult);
}

}  // namespace masterdata
