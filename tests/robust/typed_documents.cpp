/*
 * Sets up a shop over books already in the database and builds scripts that type a document into
 * an open document window. OpenShop runs a single SQL batch. TypeDocument joins a header,
 * kTypedLines lines and a save into one script string, drawing goods numbers and quantities from
 * the caller's generator, so the same seed gives the same script.
 */
#include "robust/typed_documents.h"

#include "data/db.h"

namespace robust {

void OpenShop(data::DbConn& db) {
  // Goods rows are copied from the distinct goods in instore with newinprice '1'. The update sets
  // every customer row.
  db.execSchema(
      "insert into RemoveInstore (treasurerperiod,removedate,price,totalprice) values('111','111','2','0');"
      "insert into stockname (stockname) values('主库');"
      "insert into provider (providernumber,pyjm,providername) values('010','tjzy','天津制药');"
      "update customer set priceselect='预售价一', makebill='不开票';"
      "insert into frug (frugnumber,pyjm,frugname,frugunit,newinprice) "
      "select distinct frugnumber,pyjm,frugname,frugunit,'1' from instore");
}

namespace {

// count must be above zero for the modulo; with count 3 the result is yp100001 to yp100003.
std::string goods(std::mt19937& rnd, int count) { return "yp" + std::to_string(100001 + rnd() % count); }
// The result is always from 1 to 3.
std::string quantity(std::mt19937& rnd) { return std::to_string(1 + rnd() % 3); }

}  // namespace

std::string TypeDocument(const DocumentTyping& d, std::mt19937& rnd, int count) {
  std::string s = std::string("type txtProvider ") + d.partner + "\\r; choose comStockUpMan 张三;" +
                  (d.settle ? "choose comBalance 全部现款结清;" : "") + "cell mshResult 1 1;";
  for (int i = 0; i < kTypedLines; ++i) {
    // Stock lines negate the quantity and retype the price as 6 for returns. New-batch lines
    // always use batch B1 and kReceiptPrice.
    if (d.fromStock) {
      // The batch chosen in the lookup, the quantity, then Enter past price,
      // amount, warehouse and shelf to the next line.
      s += "type Text1 " + goods(rnd, count) + "\\r; type Text1 " + (d.isReturn ? "-" : "") + quantity(rnd) + "\\r;" +
           (d.isReturn ? "retype Text1 6\\r;" : "enter Text1;") + "enter Text1; enter Text1; enter Text1;";
    } else {
      // Goods, batch, expiry, quantity, price, warehouse and shelf.
      s += "retype Text1 " + goods(rnd, count) +
           "; enter Text1; type Text1 B1\\r; type Text1 2011-06-30\\r; type Text1 " + quantity(rnd) +
           "\\r; type Text1 " + kReceiptPrice + "\\r; enter Text1; choose Combo1 主库; enter Combo1; type Text1 A1\\r;";
    }
  }
  // Toolbar1 Del removes the empty line the last Enter opened, before the save.
  return s + "tool Toolbar1 Del; tool Toolbar1 Save";
}

}  // namespace robust
