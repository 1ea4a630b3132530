// Waits of the list windows over a year of the books, and their opening: the
// window is open and its dates picked beforehand (untimed), the query is
// what the person waits for.
#include "bench/ops.h"
#include "documents/frmKpScan.h"
#include "documents/frmStoreUpListModify.h"
#include "documents/frmZpList.h"
#include "finance/frmModiSj.h"
#include "finance/frmSjList.h"
#include "stock/frmFrugLossList.h"

namespace bench {

namespace {

std::string YearStart(const Env& e) { return e.lastDay.substr(0, 4) + "-01-01"; }

// Opens the window of a menu entry and picks the year up to the last day.
template <class Window>
std::function<void(Env&)> YearOf(const char* item) {
  return [item](Env& e) {
    auto& f = static_cast<Window&>(e.openMenu(item));
    e.drv().pickDate(f.dtpStart, YearStart(e));
    e.drv().pickDate(f.dtpEnd, e.lastDay);
  };
}

template <class Window>
std::function<void(Env&)> Query(const char* window) {
  return [window](Env& e) { e.drv().click(e.ctx().forms().instance<Window>(window).Command1); };
}

// The year's documents of a kind, one row per document, from one range of
// the documents' index by kind and date.
std::function<std::vector<Statement>(Env&)> YearDocuments(const char* kind) {
  return [kind](Env& e) {
    return std::vector<Statement>{
        Sql("select operdate,listnumber,storeupman,providername,sum(Lines),vbformat(paymoney,'#.00'),"
            "vbformat(balancemoney,'#.00'),balancetype,operman,treasurerperiod,max(MaxId) from DocumentTotals "
            "where Kind=? and OperDate>=? and OperDate<=? group by operdate,listnumber,storeupman,providername,"
            "paymoney,balancemoney,balancetype,operman,treasurerperiod order by max(MaxId) desc",
            {kind, YearStart(e), e.lastDay})};
  };
}

// The year's lines of a kind from one range of the index by kind and date.
std::function<std::vector<Statement>(Env&)> YearLines(const char* kind) {
  return [kind](Env& e) {
    return std::vector<Statement>{
        Sql("select operdate,operman,adddesreason,providername,frugname,specification,factory,frugunit,batchnumber,"
            "indate,quantity,price,totalprice from instore where substr(listnumber,1,2)=? and operdate>=? "
            "and operdate<=? order by operdate desc,id",
            {kind, YearStart(e), e.lastDay})};
  };
}

}  // namespace

std::vector<Op> ListOps() {
  using documents::frmStoreUpListModify;
  return {
      {"revision_list_sales_year", YearOf<frmStoreUpListModify>("mnuFrugSellListModi"),
       Query<frmStoreUpListModify>("frmStoreUpListModify"), false, nullptr, YearDocuments("XS")},
      {"document_query_year",
       [](Env& e) {
         e.ctx().forms().unload("frmKpScan");
         auto& f = e.ctx().forms().instance<documents::frmKpScan>("frmKpScan");
         f.show(ui::Modeless);
         e.drv().pickDate(f.dtpStart, YearStart(e));
         e.drv().pickDate(f.dtpEnd, e.lastDay);
       },
       Query<documents::frmKpScan>("frmKpScan"), false, nullptr, YearDocuments("XS")},
      {"gift_detail_list_year", YearOf<documents::frmZpList>("mnuPresentList"),
       Query<documents::frmZpList>("frmZpList"), false, nullptr, YearLines("ZP")},
      {"loss_list_year", YearOf<stock::frmFrugLossList>("mnuFrugLossListQuery"),
       Query<stock::frmFrugLossList>("frmFrugLossList"), false, nullptr, YearLines("YS")},
      {"receipt_revision_list_year", YearOf<finance::frmModiSj>("mnuModiSj"),
       Query<finance::frmModiSj>("frmModiSj")},
      {"receipt_line_list_year", YearOf<finance::frmSjList>("mnuSjMx"), Query<finance::frmSjList>("frmSjList")},
      {"opening_stock_list_open", nullptr, [](Env& e) { e.openMenu("mnuFrugInitStore"); }, false, nullptr,
       [](Env& e) {
         // The period's opening rows by the period index, and the newest period.
         return std::vector<Statement>{
             Sql("select max(TreasurerPeriod) from instore", {}),
             Sql("select pyjm,frugnumber,frugname,specification,factory,frugunit,batchnumber,indate,quantity,price,"
                 "totalprice,frugtype,jx,id from instore where TreasurerPeriod=? and substr(listnumber,1,1)='Q' "
                 "order by FrugNumber",
                 {e.lastPeriod})};
       }},
      {"opening_balance_list_open", nullptr, [](Env& e) { e.openMenu("mnuReturnMoney"); }},
  };
}

}  // namespace bench
