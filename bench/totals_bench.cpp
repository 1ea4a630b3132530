// Waits of voiding and changing a sale as its lines grow, which the
// documents' totals follow line by line: a sale of 20 lines and one of
// 1,000, saved beforehand (untimed, with its commit), then voided from the
// revision list (作废 answered Yes) or posted again under its number as a
// modification, each with its commit. Afterwards what the run wrote is taken
// back, so every run finds the same books (a scratch copy: QZR_BENCH_SCRATCH).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/listmode.h"
#include "bench/ops.h"
#include "documents/frmStoreUpListModify.h"

namespace bench {

namespace {

using documents::frmStoreUpListModify;

// The sale and what the runs wrote, shared by a wait's steps.
struct Sale {
  ledger::DocumentPosting doc;
  std::string number;
  RowsSince since;
};

void Post(Env& e, Sale& s) {
  s.since.mark(e);
  s.number = ledger::PostDocument(e.db(), e.ctx().shared(), s.doc).listNumber;
}

// The revision list of sales narrowed to the sale's day and customer, the
// sale's row chosen.
void ChooseInRevisionList(Env& e, const Sale& s) {
  auto& f = static_cast<frmStoreUpListModify&>(e.openMenu("mnuFrugSellListModi"));
  e.drv().pickDate(f.dtpStart, e.lastDay);
  e.drv().pickDate(f.dtpEnd, e.lastDay);
  e.drv().retype(f.txtName, s.doc.providernumber);
  e.drv().press(f.txtName, ui::Key::Enter);
  for (int r = 1; r < f.mshResult.rows(); ++r)
    if (f.mshResult.textMatrix(r, 2) == s.number) {
      e.drv().clickCell(f.mshResult, r, 1);
      return;
    }
  std::fprintf(stderr, "the sale %s is not in the revision list\n", s.number.c_str());
  std::exit(4);
}

Op Void(const char* name, int lines) {
  auto sale = std::make_shared<Sale>();
  Op op{name, [sale, lines](Env& e) { sale->doc = SaleOf(e, lines); },
        [](Env& e) {
          e.drv().clickButton(e.ctx().forms().instance<frmStoreUpListModify>("frmStoreUpListModify").Toolbar1,
                              "Remove");
        },
        true};
  op.before = [sale](Env& e) {
    Post(e, *sale);
    ChooseInRevisionList(e, *sale);
    e.desk().expectMsgBox("确实作废单据号为【" + sale->number + "】的销售单吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
    e.desk().expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
  };
  op.after = [sale](Env& e) {
    sale->since.takeBack(e);
    e.ctx().forms().unload("frmStoreUpListModify");
  };
  op.ownTransaction = true;
  op.commits = true;
  return op;
}

// The modification as the document window posts it: every line deleted and
// written again under the number.
Op Change(const char* name, int lines) {
  auto sale = std::make_shared<Sale>();
  auto changed = std::make_shared<ledger::DocumentPosting>();
  Op op{name, [sale, lines](Env& e) { sale->doc = SaleOf(e, lines); },
        [changed](Env& e) { ledger::PostDocument(e.db(), e.ctx().shared(), *changed); }, true};
  op.before = [sale, changed](Env& e) {
    Post(e, *sale);
    *changed = sale->doc;
    changed->keepNumber = sale->number;
    changed->logAction = "修改";
  };
  op.after = [sale](Env& e) { sale->since.takeBack(e); };
  op.ownTransaction = true;
  op.commits = true;
  return op;
}

}  // namespace

std::vector<Op> TotalsOps() {
  return {Void("void_sale_20_lines", 20), Void("void_sale_1000_lines", 1000), Change("change_sale_20_lines", 20),
          Change("change_sale_1000_lines", 1000)};
}

}  // namespace bench
