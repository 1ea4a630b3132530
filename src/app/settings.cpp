/*
 * Maps the single settings row of RemoveInstore, whose column names do not match the settings they
 * hold, onto RunState and writes it back. LoadSettings reads the first row and converts each
 * column through small readers. WriteSettingsRow builds one update from kSettingColumns, so the 27
 * texts must follow that order.
 */
#include "app/settings.h"

#include "data/db.h"
#include "data/value.h"

namespace app {

namespace {

// Used only when the table has no row; PaperSize, PriceMode, PrinterName, PrintFormat and the foot
// notes keep their previous values then.
void noRowDefaults(RunState& s) {
  s.FontSize = "10.5";
  s.ShowChange = "0";
  s.SalesSlipPrompt = "0";
  s.IndateOptional = "0";
  s.SalesPrintMode = 0;
  s.PriceRate1 = 0.05;
  s.PriceRate2 = 0.1;
  s.PriceRate3 = 0.15;
  s.PriceRate4 = 0.3;
  s.PriceRate5 = 0.5;
  s.BuySettleFlags = "100";
  s.SellSettleFlags = "100";
  s.BuyMakeBillFlags = "11";
  s.SellMakeBillFlags = "11";
  s.SystemMode = 0;
  s.StatMoneyLimit = "0";
  s.MarginLeft = "0.45";
  s.MarginRight = "0.45";
  s.MarginTop = "0.089";
  s.MarginBottom = "0.089";
  s.TitleLeft = "5.5";
}

// Texts are trimmed before they get here, so an all-blank column also takes the fallback.
std::string orDefault(std::string text, const char* fallback) {
  return text.empty() ? std::string(fallback) : text;
}

}  // namespace

void LoadSettings(data::DbConn& db, RunState& s) {
  auto row = db.first("select * from RemoveInstore");
  if (!row) {
    noRowDefaults(s);
    return;
  }
  auto text = [&](const char* column) { return value::Trim((*row)[column]); };
  auto number = [&](const char* column) { return value::BoxNumber(text(column)); };
  auto whole = [&](const char* column) { return static_cast<int>(value::RoundEven(number(column))); };
  // An empty column reads as "0"; otherwise the text is normalised through a number, e.g. " 1 "
  // becomes value::NumText(1).
  auto asText = [&](const char* column) {
    std::string t = text(column);
    return t.empty() ? std::string("0") : value::NumText(value::BoxNumber(t));
  };

  s.SalesPrintMode = whole("pyjm");
  // Rates are stored as percentages: 5 is read as 0.05.
  s.PriceRate1 = number("reserve1") / 100;
  s.PriceRate2 = number("reserve2") / 100;
  s.PriceRate3 = number("reserve3") / 100;
  s.PriceRate4 = number("reserve4") / 100;
  s.PriceRate5 = number("piecenumber") / 100;
  s.PriceMode = number("balancemoney");
  s.BuySettleFlags = orDefault(text("treasurerperiod"), "100");
  s.SellSettleFlags = orDefault(text("removedate"), "100");
  s.BuyMakeBillFlags = orDefault(text("providernumber"), "11");
  s.SellMakeBillFlags = orDefault(text("providerpyjm"), "11");
  s.SystemMode = whole("providername");
  s.PaperSize = whole("storeupman");
  // A stored 0 becomes paper size 9.
  if (s.PaperSize == 0) s.PaperSize = 9;
  s.PrinterName = text("operman");
  s.PrintFormat = whole("paymoney");
  s.StatMoneyLimit = asText("BalanceType");
  s.FootNote1 = text("operdate");
  s.FootNote2 = text("commonname");
  s.TitleLeft = orDefault(text("barcode"), "5.5");
  s.ShowChange = asText("totalprice");
  s.SalesSlipPrompt = asText("price");
  s.MarginLeft = orDefault(text("quantity"), "0.45");
  s.MarginRight = orDefault(text("indate"), "0.45");
  s.MarginTop = orDefault(text("batchnumber"), "0.089");
  s.MarginBottom = orDefault(text("frugunit"), "0.089");
  s.IndateOptional = asText("Factory");
  s.FontSize = orDefault(text("specification"), "10.5");
}

void WriteSettingsRow(data::DbConn& db, const std::array<std::string, 27>& texts) {
  std::string sql = "update RemoveInstore set ";
  data::Params params;
  for (std::size_t i = 0; i < kSettingColumns.size(); ++i) {
    if (i) sql += ",";
    sql += kSettingColumns[i];
    sql += "=?";
    params.emplace_back(texts[i]);
  }
  // The insert and the update share one transaction, committed only after both, so a failure
  // leaves neither applied.
  data::Transaction tx(db);
  // An update alone changes no row in an empty table, so a row is made first.
  if (db.scalar("select count(*) from RemoveInstore") == "0")
    db.exec("insert into RemoveInstore(pyjm) values(?)", {"0"});
  db.exec(sql, params);
  tx.commit();
}

}  // namespace app
