// Stock-batch lookup: batches in stock in the current period matching the
// caller's key, one row per goods number, name and batch. One class, two
// windows: the shared one (caller by StoreScanFrom) and the copy bound to
// the sale.
#pragma once

#include <optional>
#include <string>

#include "app/context.h"
#include "app/lookupcaller.h"
#include "ui/ui.h"

namespace lookup {

class frmFrugStoreWindow : public app::AppForm {
 public:
  enum class Copy { Shared, Sale };
  frmFrugStoreWindow(ui::Session& s, std::string name, Copy copy);

  ui::FlexGrid mshResult{this, "mshResult"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture6{this, "Picture6"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Mode 0 lists every batch in stock, 1 searches by the key.
  void ScanStore(int mode, const std::string& key);
  // Numbers the rows and fills the approval number or the average price.
  void ShowStore(const data::Rows& rows);
  // The number column and, by who asks, the batches' approval numbers or
  // average purchase prices, read row by row into the list.
  void addPrices();
  void choose();
  // The caller's layout: 0, 60, 1, 2 or 3 (the sale copy behaves as 0).
  int from() const;
  std::string caller() const;
  // The sales-line price from the goods' prices, the caller's price level
  // and invoice choice; none when the goods are unknown.
  std::optional<std::string> linePrice(const app::LookupCaller& caller, const std::string& number);

  const Copy copy_;
  std::string SelectHead;
  std::string SelectTail;
  std::string StoreKey;
  int kind_ = 0;
  int listed_ = 0;
};

}  // namespace lookup
