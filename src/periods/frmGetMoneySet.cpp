/*
 * Fills in the receivable or payable specifics for OpeningList's list of opening balances in
 * InitCash: the query, columns, list of periods, search-failure message, delete question and log
 * module. applyMode reads ListMode into mode_. From then on every hook picks between the SK
 * (receivable) and FK (payable) wording and rows from mode_.
 */
#include "periods/frmGetMoneySet.h"

#include "app/listmode.h"

namespace periods {

namespace LM = app::listmode;

namespace {

// The two placeholders are, in order, the period and the two-letter list-number prefix, and
// queryParams supplies them in that order.
constexpr const char* kSelect =
    "select CustomerNumber as 客户编号,PyJm as 拼音简码,CustomerName as 客户名称,"
    "vbformat(TotalPrice,'#.00') as 期初余额,BusinessMan as 业务员,TreasurerPeriod as 会计期间,xnote as 备注,Id "
    "from initcash where TreasurerPeriod=? and substr(listnumber,1,2)=?";

}  // namespace

frmGetMoneySet::frmGetMoneySet(ui::Session& s) : OpeningList(s, "frmGetMoneySet", "Label4") {}

const OpeningList::Config& frmGetMoneySet::config() const {
  // The config is built once and shared by every instance. Its caption is the receivable one, so
  // applyMode overwrites the window caption for payables.
  static const Config c{
      .caption = "应收帐款设置",
      .entryWindow = "frmGetMoneyAddModi",
      .select = kSelect,
      .order = "order by CustomerNumber",
      .keyColumns = {"CustomerNumber", "CustomerNumber", "PyJm", "CustomerName"},
      .columns = {{"序号", 500},
                  {"客户编号", 1200},
                  {"拼音简码", 1200},
                  {"客户名称", 2600},
                  {"期初余额", 1400},
                  {"业务员", 1200},
                  {"会计期间", 1300},
                  {"备注", 1800},
                  {"Id", 0}},
      .numberCol = 1,
      .nameCol = 3,
      .batchCol = 0,
      .printCode = 16,
      .table = "InitCash",
      .logTable = "InitCash",
      .headingRowRefused = false,
  };
  return c;
}

void frmGetMoneySet::applyMode() {
  // Any ListMode other than the payable one falls back to receivables, so mode 20 or any other
  // value gives SK rows.
  mode_ = ctx().ListMode == LM::kOpeningPayable ? LM::kOpeningPayable : LM::kOpeningReceivable;
  setCaption(payables() ? "应付帐款设置" : "应收帐款设置");
  Label3.setCaption(payables() ? "供应商检索:" : "客户检索:");
}

const char* frmGetMoneySet::logModule() const { return payables() ? "应付帐款期初设置" : "应收帐款期初设置"; }

// Gives one entry per distinct period found in initcash, newest first. The result is empty when
// the table has no rows.
std::vector<std::string> frmGetMoneySet::periods() {
  std::vector<std::string> out;
  for (const auto& row :
       db().query("select TreasurerPeriod from initcash group by TreasurerPeriod order by TreasurerPeriod desc"))
    out.push_back(row.at(0));
  return out;
}

// Matches kSelect's placeholders; for example, the chosen period plus "FK" selects only payable
// rows.
data::Params frmGetMoneySet::queryParams() const { return {chosenPeriod(), payables() ? "FK" : "SK"}; }

void frmGetMoneySet::notFound() {
  MsgBox(payables() ? ctx().ProviderScanHelp : ctx().CustomerScanHelp, ui::vbInformation,
         payables() ? "供应商信息检索" : "客户信息检索");
}

std::string frmGetMoneySet::deleteQuestion() const {
  return "确实删除客户编号为[" + chosenNumber_ + "],名称为[" + chosenName_ + "]初始应收帐款吗?[Y/N]";
}

}  // namespace periods
