/*
 * Reads the highest id of the instore, pay, Log and Charge tables, then checks every row above
 * those marks: instore lines are grouped by document number and each group is matched against its
 * one log row and, unless a transfer, its one payment row, while charges are matched against their
 * log rows. The marks must be read before the program writes, so that only its own rows count; the
 * returned map, number to image of lines, lets callers compare documents across copies of the
 * books.
 */
#include "robust/documents_whole.h"

#include <gtest/gtest.h>

#include "app/sharedlog.h"
#include "data/db.h"
#include "data/value.h"

namespace robust {

RowMarks ReadRowMarks(data::DbConn& db) {
  auto top = [&](const char* table) {
    // The "0" prefix makes an empty result parse as 0 and leaves a number unchanged: "417" becomes
    // "0417", which is 417.
    return std::stoll("0" + db.scalar(std::string("select max(id) from ") + table));
  };
  return {top("instore"), top("pay"), top("Log"), top("Charge")};
}

std::map<std::string, std::string> CheckDocumentsWhole(data::DbConn& db, const RowMarks& marks, int lines) {
  // The log rows of new documents, by the number their image starts with.
  std::multimap<std::string, std::string> logs;
  for (const auto& r :
       db.query("select NewData from Log where id>? and xNote='Instore' and OperContent='增加'", {marks.log})) {
    const std::string& image = r.at(0);
    const auto colon = image.find(':'), bar = image.find('|');
    // The key is the text between the first ':' and the first '|', so "X:RK1|..." gives "RK1";
    // with no ':' before a '|' the whole image is the key and matches no document.
    logs.emplace(colon < bar && bar != std::string::npos ? image.substr(colon + 1, bar - colon - 1) : image, image);
  }
  std::map<std::string, std::string> docs;
  // Counting the distinct joined header fields finds lines whose headers differ; a whole document
  // gives exactly 1.
  for (const auto& r :
       db.query("select listnumber, count(*), count(distinct operdate||'|'||providernumber||'|'||storeupman||'|'||"
                "paymoney||'|'||balancemoney||'|'||balancetype||'|'||TreasurerPeriod), max(balancemoney) "
                "from instore where id>? and substr(listnumber,1,2) in ('RK','RT','XS','XT','DB') group by listnumber",
                {marks.instore})) {
    const std::string& number = r.at(0);
    SCOPED_TRACE(number);
    EXPECT_EQ(r.at(1), std::to_string(lines)) << "lines of the document";
    EXPECT_EQ(r.at(2), "1") << "two headers under one number";
    const std::string image = app::GetListText(db, "instore", number);
    const auto [first, last] = logs.equal_range(number);
    EXPECT_EQ(std::distance(first, last), 1) << "log rows of the document";
    if (first != last) {
      EXPECT_EQ(first->second, image) << "the log row's image is not the document's";
    }
    const data::Rows pays = db.query("select totalprice from pay where id>? and listnumber=?", {marks.pay, number});
    if (number.starts_with("DB")) {
      EXPECT_EQ(pays.size(), 0u) << "a transfer settles nothing";
    } else {
      EXPECT_EQ(pays.size(), 1u) << "payment rows of the document";
      if (!pays.empty()) {
        // The payment's total must equal the largest balancemoney among the document's lines.
        EXPECT_EQ(value::Val(pays[0].at(0)), value::Val(r.at(3))) << "the payment is not the settled amount";
      }
    }
    docs[number] = image;
  }
  // A log row whose number has no lines means the lines were lost while the log row stayed.
  for (const auto& [number, image] : logs)
    EXPECT_TRUE(docs.count(number)) << "a log row of document " << number << ", which is not there";
  EXPECT_EQ(db.scalar("select group_concat(listnumber) from pay where id>? and substr(listnumber,1,2) in "
                      "('RK','RT','XS','XT','DB') and listnumber not in (select listnumber from instore)",
                      {marks.pay}),
            "")
      << "payment rows of documents that are not there";
  EXPECT_EQ(db.scalar("select count(*) from Charge where id>?", {marks.charge}),
            db.scalar("select count(*) from Log where id>? and xNote='Charge' and OperContent='增加'", {marks.log}))
      << "charges and their log rows";
  // Zero only when no charge number appears twice.
  EXPECT_EQ(db.scalar("select count(*) - count(distinct listnumber) from Charge where id>?", {marks.charge}), "0")
      << "a charge number on two charges";
  return docs;
}

}  // namespace robust
