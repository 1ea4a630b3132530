/*
 * Configures the shared opening-list window for opening stock: QC ledger rows of a chosen period,
 * with goods, batch, expiry and figures, ordered by goods number. OpeningList does the querying,
 * key search, deleting and printing. This class supplies its configuration, the list of periods,
 * the query parameters and the texts shown to the user.
 */
#include "periods/frmFrugInitSet.h"

#include "data/distinct.h"

namespace periods {

namespace {

// The first placeholder takes the period and the second the first letter of the list number, which
// queryParams binds to "Q". id comes last, for the hidden column.
constexpr const char* kSelect =
    "select pyjm as 拼音简码,frugnumber as 商品编号,frugname as 商品名称,specification as 规格含量,"
    "factory as 生产厂家,frugunit as 单位,batchnumber as 生产批号,indate as 有效期至,quantity as 期初数量,"
    "price as 购进单价,totalprice as 金额,frugtype as 商品类别,jx as 剂型,id from instore "
    "where TreasurerPeriod=? and substr(listnumber,1,1)=?";

}  // namespace

frmFrugInitSet::frmFrugInitSet(ui::Session& s) : OpeningList(s, "frmFrugInitSet", "Label5") {}

const OpeningList::Config& frmFrugInitSet::config() const {
  // numberCol, nameCol and batchCol index the grid columns below, counting 序号 as 0: 2 is 商品编号, 3
  // is 商品名称, 7 is 生产批号. The id column has width 0.
  static const Config c{
      .caption = "商品期初设置",
      .entryWindow = "frmFrugInitAddModi",
      .select = kSelect,
      .order = "order by FrugNumber",
      .keyColumns = {"barcode", "frugnumber", "pyjm", "frugname"},
      .columns = {{"序号", 500},
                  {"拼音简码", 900},
                  {"商品编号", 900},
                  {"商品名称", 1500},
                  {"规格含量", 1100},
                  {"生产厂家", 1600},
                  {"单位", 500},
                  {"生产批号", 1000},
                  {"有效期至", 1000},
                  {"期初数量", 900},
                  {"购进单价", 900},
                  {"金额", 900},
                  {"商品类别", 900},
                  {"剂型", 700},
                  {"id", 0}},
      .numberCol = 2,
      .nameCol = 3,
      .batchCol = 7,
      .printCode = 15,
      .table = "instore",
      .logTable = "Instore",
      .headingRowRefused = true,
  };
  return c;
}

void frmFrugInitSet::applyMode() { Label3.setCaption("商品检索:"); }

// Every period of the ledger, of rows of any kind.
std::vector<std::string> frmFrugInitSet::periods() { return data::DistinctValues(db(), data::DistinctList::Periods); }

// The values fill kSelect's two placeholders in order: period, then list-number prefix.
data::Params frmFrugInitSet::queryParams() const { return {chosenPeriod(), "Q"}; }

void frmFrugInitSet::notFound() { MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索"); }

// The question is built from the number, name and batch of the chosen row, as kept by OpeningList.
std::string frmFrugInitSet::deleteQuestion() const {
  return "确实删除商品编号为[" + chosenNumber_ + "],名称为[" + chosenName_ + "],批次为[" + chosenBatch_ +
         "]商品期初值吗?[Y/N]";
}

}  // namespace periods
