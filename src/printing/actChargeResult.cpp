/*
 * Prints one charge as a voucher. The constructor lays out, in the page header, a framed five-row
 * table of headings and fields plus signature labels. initialize fills the title and the print
 * date. It then fills each field from the charge row whose id chargeId returns, using kRows to
 * pair each field with its column.
 */
#include "printing/actChargeResult.h"

#include <array>
#include <cstdint>
#include <string>

#include "app/context.h"
#include "finance/frmChargeListAdd.h"
#include "ui/desktop.h"

namespace printing {

namespace {

struct Row {
  const char* heading;
  const char* column;
};
// Row k heads Label k+1 and fills Field k+1 from the named charge column.
constexpr std::array<Row, 5> kRows{{{"单据编号", "listnumber"},
                                    {"支付说明", "comments"},
                                    {"费用项目", "chargetype"},
                                    {"业务员", "businessman"},
                                    {"支付金额", "totalprice"}}};

// The charge the charge window holds; 0 when that window is not registered.
std::int32_t chargeId(app::AppContext& ctx) {
  if (!ctx.forms().has("frmChargeListAdd")) return 0;
  return ctx.forms().instance<finance::frmChargeListAdd>("frmChargeListAdd").Id;
}

}  // namespace

actChargeResult::actChargeResult(app::AppContext& ctx) : Report("actChargeResult"), ctx_(ctx) {
  reports::Section& header = pageHeader();
  header.height = 4875;
  reports::Control& title = header.label("labTitle", 2551, 0, 5386, 425);
  title.font = {"楷体_GB2312", 12, true};
  title.align = reports::Align::Center;

  defaultFont = {"宋体", 10.5};
  header.label("labPrint", 1417, 567, 2693, 283);
  header.box("Shape1", 1417, 992, 7937, 2835);
  const reports::Twips rules[] = {1559, 2126, 2693, 3260};
  for (int k = 0; k < 4; ++k) header.line("Line" + std::to_string(k + 1), 1417, rules[k], 9354, rules[k]);
  header.line("Line5", 2976, 992, 2976, 3827);
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    // Rows sit 567 twips apart from 1134. The fifth row lands at 3402, between the rule at 3260
    // and the frame's bottom at 3827.
    const reports::Twips top = 1134 + 567 * static_cast<reports::Twips>(k);
    const std::string n = std::to_string(k + 1);
    header.label("Label" + n, 1559, top, 1276, 283, kRows[k].heading);
    header.field("Field" + n, 3118, top, 4677, 283);
  }

  defaultFont = {"宋体", 9};
  header.label("Label15", 1417, 3827, 1559, 283, "制单:");
  header.label("Label16", 2976, 3827, 1418, 283, "业务:");
  header.label("Label17", 4677, 3827, 1559, 283, "保管(盖章):");
  header.label("Label18", 6378, 3827, 1417, 283, "复核(盖章):");
  header.label("Label19", 7937, 3827, 1417, 283, "记帐(盖章):");
}

void actChargeResult::initialize() {
  control("labTitle").text = ctx_.CompanyName + ctx_.PrintTitle;
  control("labPrint").text = "打印日期:" + ctx_.desktop().today();
  // With no charge window, the query looks up id 0.
  auto row = ctx_.db().first("select * from charge where id=?", {chargeId(ctx_)});
  for (std::size_t k = 0; k < kRows.size(); ++k)
    control("Field" + std::to_string(k + 1)).text = row ? (*row)[kRows[k].column] : std::string();
}

void actChargeResult::reportStart() { margins = {300, 300, 1200, 500}; }

}  // namespace printing
