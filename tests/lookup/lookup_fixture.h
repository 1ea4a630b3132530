// A logged-in program with the lookup windows and stand-in callers
// registered under the callers' names. A stand-in has the boxes and the line
// grid the lookup windows write, and records each hand-back call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/context.h"
#include "lookup/caller.h"
#include "lookup/register.h"
#include "support/app_fixture.h"
#include "support/ledger_rows.h"
#include "ui/ui.h"

namespace lookuptest {

using Strings = std::vector<std::string>;

class StandIn : public app::AppForm, public app::LookupCaller {
 public:
  StandIn(ui::Session& s, std::string name) : AppForm(s, std::move(name)) {
    // As in the documents: a new partner number empties the name.
    txtProvider.onChange = [this] { txtProviderName.setText(""); };
    txtCustomerNumber.onChange = [this] {
      txtPyJm.setText("");
      txtCustomerName.setText("");
    };
  }

  ui::TextBox txtProvider{this, "txtProvider"};
  ui::TextBox txtProviderName{this, "txtProviderName"};
  ui::ComboBox comPrice{this, "comPrice"};
  ui::ComboBox comMakeBill{this, "comMakeBill"};
  ui::TextBox txtCustomerNumber{this, "txtCustomerNumber"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::TextBox txtCustomerName{this, "txtCustomerName"};
  // The line grid that lookups write a chosen goods item into.
  ui::FlexGrid mshResult{this, "mshResult"};

  // "TjCash:<name>", "mshRefresh:<number>", "ProcResult:<row image>", ...
  Strings calls;

  // Each entry is a method name and its argument, so tests can check both which method was called
  // and with what.
  void TjCash(const std::string& prName) override { calls.push_back("TjCash:" + prName); }
  void mshRefresh(const std::string& xKey) override { calls.push_back("mshRefresh:" + xKey); }
  void ProcResult(const data::Row& rst) override { calls.push_back("ProcResult:" + image(rst)); }
  void DisplayData(const data::Row& rst) override { calls.push_back("DisplayData:" + image(rst)); }

  // As the real callers: the opening-balance entry fills its three customer
  // boxes, the documents their partner boxes and sales terms.
  void PartnerChosen(const std::string& number, const std::string& pyjm, const std::string& name) override {
    if (this->name() == "frmGetMoneyAddModi") {
      // Number before name: the number box's onChange empties the name boxes, so the reverse order
      // could leave them empty.
      txtCustomerNumber.setText(number);
      txtPyJm.setText(pyjm);
      txtCustomerName.setText(name);
    } else {
      // Number before name for the same reason: txtProvider's onChange clears txtProviderName.
      txtProvider.setText(number);
      txtProviderName.setText(name);
    }
  }
  void PartnerTermsChosen(const std::string& priceLevel, const std::string& makeBill) override {
    comPrice.setText(priceLevel);
    comMakeBill.setText(makeBill);
  }
  // The lookup windows write lines into this grid. LinePriceLevel and LineInvoice read back the
  // combo texts set by PartnerTermsChosen.
  ui::FlexGrid* LineGrid() override { return &mshResult; }
  std::string LinePriceLevel() const override { return comPrice.text(); }
  std::string LineInvoice() const override { return comMakeBill.text(); }

  // The line grid's row 2 (the line being edited) from column 1.
  Strings line() const {
    Strings out;
    // Columns 1 up to cols() - 1 of row 2; with 14 columns that gives 13 cells.
    for (int c = 1; c < mshResult.cols(); ++c) out.push_back(mshResult.textMatrix(2, c));
    return out;
  }

 protected:
  void design() override {
    comPrice.setStyle(ui::cbDropDownCombo);
    comMakeBill.setStyle(ui::cbDropDownCombo);
    // Four rows and 14 columns, with row 2 marked x1 to x13 and made current. Any x left after a
    // lookup marks a cell it did not write.
    mshResult.setRows(4);
    mshResult.setCols(14);
    for (int c = 1; c < 14; ++c) mshResult.setTextMatrix(2, c, "x" + std::to_string(c));
    mshResult.setCurrent(2, 1);
  }

 private:
  static std::string image(const data::Row& row) {
    std::string out;
    // Each column becomes "name=value|", so a test can search the image for "frugnumber=200|".
    for (std::size_t i = 0; i < row.size(); ++i) out += row.columns().names()[i] + "=" + row.at(i) + "|";
    return out;
  }
};

// Each of these names is registered as a StandIn in place of the real caller form.
inline const Strings kCallerNames = {"frmStoreUpListAdd", "frmStoreUpListIn",   "frmStoreUpListOut",
                                     "frmGetMoneyAddModi", "frmReturnMoneyList", "frmPriceAdjust",
                                     "frmFrugInitAddModi", "frmFrugLoss",        "frmZpListAdd"};

class LookupTest : public testsupport::AppTest {
 protected:
  LookupTest() {
    lookup::RegisterWindows(ctx.forms());
    for (const auto& name : kCallerNames)
      ctx.forms().add(name, [name](ui::Session& s) { return std::make_unique<StandIn>(s, name); });
    // The help texts the lookup windows may use are set in the context.
    ctx.FrugScanHelp = "商品检索帮助";
    ctx.ProviderScanHelp = "供应商检索帮助";
    ctx.CustomerScanHelp = "客户检索帮助";
  }

  // The stand-in of that name, loaded, with its key set.
  StandIn& caller(const std::string& name, const std::string& key = "") {
    auto& f = ctx.forms().get<StandIn>(name);
    // ScanKey is the text the lookup starts its search from.
    f.ScanKey = key;
    return f;
  }

  // Shows the lookup window modally and acts inside it; the act must close it.
  void pick(const std::string& window, const std::function<void(ui::Form&)>& act) {
    // The handler is registered before show, so it is in place when the modal window opens.
    desk.onModal(window, act);
    ctx.forms().instance(window).show(ui::Modal);
  }

  // The form must have a control mshResult that is a FlexGrid.
  static ui::FlexGrid& grid(ui::Form& f) { return *dynamic_cast<ui::FlexGrid*>(f.control("mshResult")); }
  static ui::CommandButton& button(ui::Form& f, const char* name) {
    return *dynamic_cast<ui::CommandButton*>(f.control(name));
  }

  static Strings column(const ui::FlexGrid& g, int c) {
    Strings out;
    // Starts at row 1, skipping the heading row.
    for (int r = 1; r < g.rows(); ++r) out.push_back(g.textMatrix(r, c));
    return out;
  }
  static Strings headings(const ui::FlexGrid& g) {
    Strings out;
    // Includes every column, the hidden ones too.
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.textMatrix(0, c));
    return out;
  }
  static std::vector<int> widths(const ui::FlexGrid& g, int count) {
    std::vector<int> out;
    for (int c = 0; c < count; ++c) out.push_back(g.colWidth(c));
    return out;
  }

  void supplier(const std::string& number, const std::string& pyjm, const std::string& name) {
    db().exec("insert into provider (providernumber,pyjm,providername) values (?,?,?)", {number, pyjm, name});
  }
  // The defaults, level two and 开票, are what PartnerTermsChosen puts into the caller's combos.
  void customer(const std::string& number, const std::string& pyjm, const std::string& name,
                const std::string& price = "预售价二", const std::string& bill = "开票") {
    db().exec("insert into customer (providernumber,pyjm,providername,priceselect,makebill) values (?,?,?,?,?)",
              {number, pyjm, name, price, bill});
  }
  // The price defaults (new-in 10, trade 11, retail 12.5, mark-up 6) show up in hand-back images
  // such as "newinprice=10|".
  void frug(const std::string& number, const std::string& pyjm, const std::string& name, const std::string& barcode,
            const std::string& confirm = "国药准字1", const std::string& newIn = "10", const std::string& trade = "11",
            const std::string& retail = "12.5", const std::string& percent = "6") {
    db().exec(
        "insert into frug (frugnumber,pyjm,frugname,barcode,frugtype,jx,factory,specification,frugunit,"
        "confirmnumber,frugpercent,newinprice,tradeprice,retailprice) "
        "values (?,?,?,?,'西药','片剂','本地药厂','10片','盒',?,?,?,?,?)",
        {number, pyjm, name, barcode, confirm, percent, newIn, trade, retail});
  }
  // One ledger row of the current period unless said.
  void ledger(const std::string& list, const std::string& number, const std::string& name, const std::string& batch,
              const std::string& quantity, const std::string& amount, const std::string& confirm = "",
              const std::string& period = "2009年12月") {
    // One ledger row with PyJm "py" + number, BarCode "69" + number, and a fixed item, expiry,
    // warehouse 主仓 and place A1.
    testsupport::LedgerRow(list, period)
        .goods(number, name)
        .set("PyJm", "py" + number)
        .set("BarCode", "69" + number)
        .item("10片", "本地药厂", "盒")
        .batch(batch)
        .indate("2011-06-30")
        .moves(quantity, amount)
        .set("ConfirmNumber", confirm)
        .set("StockName", "主仓")
        .set("StockCard", "A1")
        .write(db());
  }
};

}  // namespace lookuptest
