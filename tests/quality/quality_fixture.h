// A logged-in program with the quality windows registered and the help texts
// built, with helpers for ledger rows, grid columns and log rows.
#pragma once

#include <string>
#include <vector>

#include "app/helptexts.h"
#include "quality/register.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace qtest {

using Texts = std::vector<std::string>;

class QualityTest : public testsupport::AppTest {
 protected:
  QualityTest() {
    quality::RegisterWindows(ctx.forms());
    app::BuildHelpTexts(ctx);
  }

  // Opens a window as its menu would, but modeless so the test can act on it.
  template <class T>
  T& open(const char* name) {
    auto& f = ctx.forms().instance<T>(name);
    f.show(ui::Modeless);
    return f;
  }

  static Texts column(const ui::FlexGrid& g, int c) {
    Texts out;
    for (int r = 0; r < g.rows(); ++r) out.push_back(g.textMatrix(r, c));
    return out;
  }

  // Log rows as "module|action|old|new|note", oldest first.
  Texts logRows() {
    Texts out;
    for (const auto& r : db().query("select OperModu, OperContent, OldData, NewData, xNote from Log order by id"))
      out.push_back(r.at(0) + "|" + r.at(1) + "|" + r.at(2) + "|" + r.at(3) + "|" + r.at(4));
    return out;
  }
};

}  // namespace qtest
