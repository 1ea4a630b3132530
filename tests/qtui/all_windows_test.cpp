// Every window of the product, opened and drawn offscreen: it loads, shows
// something, its Chinese texts have glyphs in their faces, no caption or
// row of a combo's list is cut off, every control lies inside the client
// area, an empty list shows its headings, and the editors its grids' cells
// bring up show over their cells. Windows added to the registry later are
// covered without changing this test.
#include <functional>
#include <iostream>
#include <set>

#include "app_pictures.h"
#include "demo_form.h"
#include "gui_fixture.h"
#include "product/windows.h"
#include "qtui/pictures.h"
#include "qtui/render.h"
#include "support/app_fixture.h"
#include "support/ledger_rows.h"

namespace {

class AllWindowsTest : public testsupport::AppTest {
 protected:
  AllWindowsTest() {
    report_test::ensureApp();
    gui_test::quietPlatform();
    gui_test::useAppPictures(pictures);
  }
  // Drops the failures since `from`; returns the first one ("" when none).
  std::string dropFailuresSince(std::size_t from) {
    std::string first = failures_.size() > from ? failures_[from] : "";
    failures_.resize(std::min(failures_.size(), from));
    return first.substr(0, first.find('\n'));
  }
  // Loads every registered window in turn (shown, when show says), hands it
  // to check and unloads it. A window whose load asks the user something
  // needs its opener: skipped, and listed.
  void eachWindow(bool show, const std::function<void(const std::string& name, ui::Form&)>& check);
  // Opens, shows (Load and Activate run), draws, checks and unloads every
  // registered window.
  void drawEveryWindow();
  // Goods, partners and a few documents on file.
  void fileAFewRows();
  qtui::Pictures pictures;
};

void AllWindowsTest::eachWindow(bool show,
                                const std::function<void(const std::string& name, ui::Form&)>& check) {
  product::RegisterWindows(ctx.forms());
  // Until the product registers windows, the demo window walks the path.
  if (ctx.forms().names().empty()) ctx.forms().add<frmDemo>("frmDemo");
  std::vector<std::string> skipped;
  for (const std::string& name : ctx.forms().names()) {
    SCOPED_TRACE(name);
    std::size_t before = failures_.size();
    ui::Form* form = nullptr;
    try {
      form = &ctx.forms().get(name);
      if (show && form->loaded()) form->show(ui::Modeless);
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << " does not load: " << e.what();
      continue;
    }
    if (std::string asked = dropFailuresSince(before); !asked.empty() || !form->loaded()) {
      skipped.push_back(name + (asked.empty() ? ": unloaded itself" : ": " + asked));
      ctx.forms().unload(name);
      dropFailuresSince(before);
      continue;
    }
    check(name, *form);
    try {
      ctx.forms().unload(name);
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << " does not unload: " << e.what();
    }
    dropFailuresSince(before);
  }
  if (!skipped.empty()) {
    std::cout << "windows whose load needs their opener (not checked):\n";
    for (const std::string& s : skipped) std::cout << "  " << s << "\n";
  }
}

// The shown grids with a heading row that leaves a shown column without its
// heading: "frmX.mshResult: 1 2 3". An empty list shows its headings too.
std::vector<std::string> blankHeadings(ui::Form& form) {
  std::vector<std::string> out;
  for (ui::Control* c : form.controls()) {
    if (c->kind() != ui::Kind::FlexGrid || !c->isShown() || c->width() <= 0) continue;
    auto& g = *static_cast<ui::FlexGrid*>(c);
    if (g.fixedRows() < 1 || g.rows() < 1) continue;
    std::string cols;
    for (int col = 0; col < g.cols(); ++col)
      if (g.colWidth(col) > 0 && g.textMatrix(0, col).find_first_not_of(' ') == std::string::npos)
        cols += " " + std::to_string(col);
    if (!cols.empty()) out.push_back(c->path() + ":" + cols);
  }
  return out;
}

void AllWindowsTest::drawEveryWindow() {
  // QZR_WINDOW_PNGS=folder keeps each drawing for a look.
  QString keep = qEnvironmentVariable("QZR_WINDOW_PNGS");
  eachWindow(true, [&](const std::string& name, ui::Form& form) {
    QImage img = qtui::renderForm(form, &pictures);
    EXPECT_FALSE(img.isNull());
    if (!keep.isEmpty()) img.save(keep + "/" + QString::fromStdString(name) + ".png");
    EXPECT_GT(qtui::inkPixels(img), 200) << name << " draws nothing";
    for (const std::string& missing : qtui::missingGlyphs(form)) ADD_FAILURE() << missing;
    // Grid headings as the shown window has sized its columns.
    for (const std::string& clipped : qtui::clippedCaptions(form)) ADD_FAILURE() << "clipped: " << clipped;
    for (const std::string& cut : qtui::controlsOutside(form)) ADD_FAILURE() << "cut off: " << cut;
    for (const std::string& blank : blankHeadings(form)) ADD_FAILURE() << "blank headings: " << blank;
  });
}

void AllWindowsTest::fileAFewRows() {
  auto& d = db();
  d.exec(
      "insert into Frug(frugnumber,pyjm,frugname,frugtype,jx,specification,factory,confirmnumber,frugunit,"
      "quantity,frugpercent,newinprice,tradeprice,retailprice,lowlimit,highlimit,barcode,commonname,bigclass,"
      "medicalinsurance,prescription) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      {"00000001", "amxljn", "阿莫西林胶囊", "抗生素", "胶囊剂", "0.25g*24粒", "哈药集团制药总厂", "国药准字H23021552",
       "盒", "10", "0", "12.50", "15.00", "18.00", "5", "100", "6901234567892", "阿莫西林", "国产商品", "是", "处方药"});
  d.exec("insert into frugtype(typenumber,pyjm,typename,worknote) values('01','kss','抗生素','')");
  d.exec("insert into Provider(providernumber,pyjm,providername,liaiaddr,liaiman,liaitele) values(?,?,?,?,?,?)",
         {"0001", "hyjt", "哈药集团医药有限公司", "哈尔滨市", "王明", "0451-8888888"});
  d.exec("insert into Customer(providernumber,pyjm,providername,priceselect,makebill) values(?,?,?,?,?)",
         {"1001", "rhdyf", "仁和大药房", "预售价一", "开票"});
  auto line = [](const char* list, const char* quantity, const char* amount, const char* partner, const char* name) {
    return testsupport::LedgerRow(list, "200912")
        .goods("00000001", "阿莫西林胶囊")
        .batch("091201")
        .moves(quantity, amount)
        .partner(partner, name)
        .set("OperDate", "2009-12-15")
        .set("InDate", "2011-12-01")
        .set("Price", "12.5")
        .set("Costing", "12.5")
        .set("Specification", "0.25g*24粒")
        .set("Factory", "哈药集团制药总厂")
        .set("FrugUnit", "盒")
        .set("ConfirmNumber", "国药准字H23021552")
        .set("OperMan", "管理员")
        .set("StoreUpMan", "王明")
        .set("BalanceType", "全部现款结清")
        .set("MakeBill", "开票")
        .set("StockName", "一号库");
  };
  line("RK2009121500001", "100", "1250", "0001", "哈药集团医药有限公司").write(d);
  line("XS2009121500001", "-10", "-180", "1001", "仁和大药房").write(d);
}

TEST_F(AllWindowsTest, EveryRegisteredWindowDrawsItselfWithChineseGlyphs) { drawEveryWindow(); }

// With goods, partners and a few documents on file, the lists fill and their
// grids show their headings, which must then read whole.
TEST_F(AllWindowsTest, WithAFewRowsOnFileEveryWindowsHeadingsReadWhole) {
  fileAFewRows();
  drawEveryWindow();
}

// A click on each cell of a grid's first line: the editor it brings up (a
// text box, a drop-down, the grey locked box) shows over the cell, box,
// frame and arrow, as the window is drawn.
TEST_F(AllWindowsTest, EveryCellEditorIsDrawnOverItsCell) {
  fileAFewRows();
  int editors = 0;
  eachWindow(true, [&](const std::string&, ui::Form& form) {
    std::set<const ui::Control*> shown;
    for (ui::Control* c : form.controls())
      if (c->isShown()) shown.insert(c);
    for (ui::Control* c : form.controls()) {
      auto* grid = c->kind() == ui::Kind::FlexGrid ? static_cast<ui::FlexGrid*>(c) : nullptr;
      if (!grid || !shown.count(c) || !c->isEnabled()) continue;
      for (int col = grid->fixedCols(); col < grid->cols() && form.loaded(); ++col) {
        if (grid->rows() <= grid->fixedRows()) break;
        try {
          drv.clickCell(*grid, grid->fixedRows(), col);
        } catch (const std::exception&) {
          continue;
        }
        ui::Control* editor = form.loaded() ? form.activeControl() : nullptr;
        if (!editor || shown.count(editor) ||
            (editor->kind() != ui::Kind::TextBox && editor->kind() != ui::Kind::ComboBox))
          continue;
        ++editors;
        EXPECT_EQ(qtui::cellEditorFault(form, *grid, *editor), "") << "column " << col;
      }
    }
  });
  EXPECT_GT(editors, 0) << "no grid brought up an editor";
}

}  // namespace
