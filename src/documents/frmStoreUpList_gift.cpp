// The gift-due alarm of the sales kinds: the customer's untallied sales and
// carried balance against the threshold make the icons blink; Count hands
// the tally to the gift document.
#include "app/mainmenu.h"
#include "app/listmode.h"
#include "data/value.h"
#include "documents/frmStoreUpList.h"
#include "documents/tally.h"

namespace documents {

namespace LM = app::listmode;

frmStoreUpList::Tally frmStoreUpList::readTally() {
  Tally t;
  const std::string number = txtProvider.text();
  t.uncounted = UntalliedSales(db(), number);
  t.carried = "0.00";
  t.limit = "0.00";
  if (const auto customer = db().first("select * from customer where providernumber=?", {number})) {
    t.carried = value::Format(customer->num("reserve2"), "0.00");
    t.limit = value::Format(customer->num("reserve3"), "0.00");
    t.terms = value::Trim((*customer)["reserve4"]);
  }
  if (value::Val(t.limit) == 0) t.limit = value::Format(value::Val(ctx().StatMoneyLimit), "0.00");
  return t;
}

void frmStoreUpList::publishTally(const Tally& t) {
  auto& c = ctx();
  c.TallyCustomerNumber = value::Trim(txtProvider.text());
  c.TallyCustomerName = value::Trim(txtProviderName.text());
  c.TallyUncounted = t.uncounted;
  c.TallyCarried = t.carried;
  c.TallyLimit = t.limit;
}

void frmStoreUpList::CheckGiftDue() {
  if (FormListMode < LM::kSale) return;
  const Tally t = readTally();
  publishTally(t);
  const double held = value::RoundHalfUp(value::Val(t.uncounted) + value::Val(t.carried), 2);
  if (value::Val(t.limit) > held) {
    Timer1.setEnabled(false);
    Picture3.setVisible(false);
    Picture2.setVisible(true);
  } else {
    Timer1.setEnabled(true);
  }
}

void frmStoreUpList::Timer1_Timer() {
  const bool lit = Picture2.visible();
  Picture2.setVisible(!lit);
  Picture3.setVisible(lit);
}

void frmStoreUpList::count() {
  const Tally t = readTally();
  publishTally(t);
  auto& c = ctx();
  c.TallyTerms = t.terms;
  const int from = c.StoreScanFrom;
  const int mode = c.ListMode;
  auto& forms = c.forms();
  if (forms.has("frmZpTj")) forms.unload("frmZpTj");
  app::RestartDocumentWindow(c, "frmZpListAdd");
  c.StoreScanFrom = app::storescan::kGift;
  // The multi-kind window's kind is the shared one: the gift document holds
  // it while open, and this window gets its own back after.
  if (instance_ == Instance::Add) c.ListMode = LM::kGift;
  if (forms.has("frmZpListAdd")) forms.instance("frmZpListAdd").show(ui::Modal);
  c.StoreScanFrom = from;
  c.ListMode = mode;
}

}  // namespace documents
