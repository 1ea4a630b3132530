// The partner lookup handing a sales customer back into the real document
// window through its typed hand-back: partner boxes, then the customer's
// price level and invoice choice, then the customer's totals.
#include "document_fixture.h"

namespace doctest {
namespace {

class HandBackTest : public DocumentTest {};

TEST_F(HandBackTest, ACustomerChosenInTheLookupBringsItsPriceLevelAndInvoiceChoice) {
  auto& f = kind(4);
  desk.onModal("frmProviderScanWindow", [&](ui::Form& w) {
    auto& g = *dynamic_cast<ui::FlexGrid*>(w.control("mshResult"));
    drv.clickCell(g, 2, 1);  // the second customer: 102
    drv.press(g, ui::Key::Enter);
  });
  partner(f, "1");  // both customers' numbers start so
  EXPECT_EQ(f.txtProvider.text(), "102");
  EXPECT_EQ(f.txtProviderName.text(), "东方诊所");
  EXPECT_EQ(f.comPrice.text(), "预售价二");
  EXPECT_EQ(f.comMakeBill.text(), "不开票");
  EXPECT_TRUE(f.Label8.visible());  // the customer's totals are shown
}

}  // namespace
}  // namespace doctest
