/*
 * Fills the window registry with one factory per window name. frmStoreUpList is registered three
 * times under different names, and each factory builds it with that name and its Instance. Every
 * other window is registered by type under its own class name.
 */
#include "documents/register.h"

#include <memory>

#include "documents/frmCash.h"
#include "documents/frmKpScan.h"
#include "documents/frmStoreUpList.h"
#include "documents/frmStoreUpListModify.h"
#include "documents/frmStoreUpListQuery.h"
#include "documents/frmZpList.h"
#include "documents/frmZpListAdd.h"
#include "documents/frmZpTj.h"
#include "ui/session.h"

namespace documents {

void RegisterWindows(ui::WindowRegistry& registry) {
  using W = frmStoreUpList;
  const std::pair<const char*, W::Instance> windows[] = {
      {"frmStoreUpListIn", W::Instance::In}, {"frmStoreUpListOut", W::Instance::Out}, {"frmStoreUpListAdd", W::Instance::Add}};
  for (const auto& [name, instance] : windows) {
    // The name and instance are captured by value, so each factory keeps its own pair after the
    // loop moves on.
    const std::string n = name;
    const W::Instance i = instance;
    registry.add(n, [n, i](ui::Session& s) { return std::make_unique<W>(s, n, i); });
  }
  registry.add<frmCash>("frmCash");
  registry.add<frmZpListAdd>("frmZpListAdd");
  registry.add<frmZpList>("frmZpList");
  registry.add<frmZpTj>("frmZpTj");
  registry.add<frmStoreUpListModify>("frmStoreUpListModify");
  registry.add<frmKpScan>("frmKpScan");
  registry.add<frmStoreUpListQuery>("frmStoreUpListQuery");
}

}  // namespace documents
