// The kinds of stock document the window class serves, as data: one row per
// kind with its titles, log words, number prefix, partner side and what the
// window shows. Handlers read the row instead of testing kind numbers.
#pragma once

namespace documents {

struct KindInfo {
  int kind;                // FormListMode
  const char* title;       // LabTitle and the window caption
  const char* logTitle;    // module word of the log row
  const char* logAction;   // "增加" or "修改"
  const char* prefix;      // list-number prefix
  const char* payComment;  // the kind's pay-row comment
  bool customers;          // the partner is a customer (else a supplier)
  bool modify;             // reopens a saved document
  bool priceShown;         // price level shown (else preset "预售价一")
  bool billShown;          // invoice choice shown
  bool returns;            // quantities typed 0 or below
  bool salesSide;          // quantity and money stored negated, cost computed
  bool typedBatch;         // batch, expiry, warehouse and shelf typed (else from stock)
  bool stockCheck;         // the save checks the batch's stock
  bool priced;             // lines are priced from the level (ProcBalance)
  const char* newTip;      // tooltips of NewAdd, Save and Print (null: design)
  const char* saveTip;
  const char* printTip;
  const char* quantityHeading;  // headings of columns 9 and 10 once a document is loaded
  const char* priceHeading;
};

// The row of a kind (0-7, 60 and 61); null for any other kind.
const KindInfo* FindKind(int kind);

}  // namespace documents
