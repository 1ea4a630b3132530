// A small grid-style layout for the engine tests: a page header with title,
// page number and count, one detail line per row, a page footer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/report.h"

namespace reports_test {

class SampleLayout : public reports::Report {
 public:
  // rows: how many detail records the data delivers.
  explicit SampleLayout(int rows) : Report("actSample"), rows_(rows) {
    pageHeader().height = 765;
    pageHeader().label("labTitle", 2409, 0, 7229, 425, "标题").font = {"楷体_GB2312", 12, true};
    pageHeader().pageNumber("PageNo", 9000, 425, 500, 284);
    pageHeader().pageCount("PageCount", 9600, 425, 500, 284);
    pageHeader().line("Line1", 0, 709, 11197, 709);
    detail().height = 600;
    detail().field("Field1", 0, 0, 2000, 283).font.size = 9;
    detail().field("Field2", 2050, 0, 1500, 283).font.size = 9;
    detail().box("Shape1", 0, 0, 11000, 600);
    pageFooter().height = 300;
    pageFooter().label("labFoot", 0, 0, 3000, 283, "页脚");
  }

  int record = 0;  // records fetched so far
  std::function<void()> onRecord;  // runs after each record is filled

 protected:
  void activate() override { record = 0; }
  void reportStart() override { margins = {.left = 250, .right = 250, .top = 1200, .bottom = 500}; }

  void fetchData(bool& eof) override {
    if (record >= rows_) {
      eof = true;
      return;
    }
    ++record;
    control("Field1").text = "行" + std::to_string(record);
    control("Field2").text = std::to_string(record * 10);
    if (onRecord) onRecord();
  }

 private:
  int rows_;
};

// Texts of every item of the named control, page by page in placing order.
inline std::vector<std::string> textsOf(const reports::Document& doc, const std::string& name) {
  std::vector<std::string> texts;
  for (const auto& page : doc.pages)
    for (const auto* item : page.findAll(name)) texts.push_back(item->text);
  return texts;
}

}  // namespace reports_test
