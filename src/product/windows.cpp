#include "product/windows.h"

#include "ui/form.h"
#include "ui/session.h"

namespace product {

void RegisterWindows(ui::WindowRegistry& registry) {
  (void)registry;
}

}  // namespace product
