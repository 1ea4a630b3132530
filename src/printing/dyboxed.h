// Document layouts of formats 2, 5 and 6 (Dy3, dy6, Dy7): the partner box
// with telephone and remark above fixed column headings, the approval
// number in its own column, each page closed by its total in one line and
// a row of signatures. dy6 adds the shelf column; Dy7 has other signatures,
// eleven lines to a narrow page and the first closing remark.
#pragma once

#include "printing/dyframe.h"

namespace printing {

enum class BoxedKind { Dy3, dy6, Dy7 };

class BoxedLayout : public DyLayout {
 public:
  BoxedLayout(app::AppContext& ctx, BoxedKind kind);

 protected:
  void reportStart() override;
  void fillHeader() override;
  void fillLine(int row) override;
  void clearLine() override;
  double lineAmount() override;
  void writeTotal(double sum) override;

 private:
  BoxedKind kind_;
  int fields_;  // detail fields: 11, or 12 with the shelf
};

}  // namespace printing
