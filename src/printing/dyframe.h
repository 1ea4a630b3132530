// The frame of the paged document layouts (Dy2 and its kin): the source
// window's lines from row 1, blank filler lines up to the page capacity, the
// paper rules that set margins, capacity and section heights, and the total
// of each page in the page footer.
#pragma once

#include <string>
#include <vector>

#include "printing/docframe.h"
#include "reports/report.h"

namespace printing {

class DyLayout : public reports::Report {
 public:
  struct Shape {
    int block;                  // filler block B
    bool wideRule;              // 24 <= w < 25 cm: side margins 1200
    double narrowUpTo;          // narrow form: 21 < w <= this (cm)
    int narrowCapacity;         // lines a narrow page holds (not Letter)
    reports::Twips narrow[3];   // page header, detail, page footer on the narrow form
  };

  DyLayout(std::string name, app::AppContext& ctx, Shape shape);

  int capacity() const { return capacity_; }
  int filler() const { return filler_; }

 protected:
  // Header texts, after the binding and the default filler count.
  virtual void fillHeader() = 0;
  // The detail fields of grid row r; clearLine empties them.
  virtual void fillLine(int row) = 0;
  virtual void clearLine() = 0;
  // The printed amount of the line being placed.
  virtual double lineAmount() = 0;
  // The page footer's total texts for this page's sum.
  virtual void writeTotal(double sum) = 0;

  void activate() override;
  void reportStart() override;
  void fetchData(bool& eof) override;
  void pageStart() override { pageSum_ = 0; }

  // Detail fields whose size FontSize sets; each shrinks to fit its text.
  std::vector<std::string> fontFields;
  void fitFonts();

  app::AppContext& ctx_;
  DocSource source_;

 private:
  Shape shape_;
  int row_ = 1;
  int records_ = 0;  // detail records fetched
  int filler_ = 0;
  int capacity_ = 0;
  double pageSum_ = 0;
  double fontSize_ = 10.5;
};

}  // namespace printing
