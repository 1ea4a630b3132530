/*
 * Looks up a page's placed items by the control name they came from, scanning the items in the
 * order they were placed.
 */
#include "reports/page.h"

namespace reports {

const Item* Page::find(std::string_view name) const {
  for (const Item& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

std::vector<const Item*> Page::findAll(std::string_view name) const {
  std::vector<const Item*> found;
  for (const Item& item : items)
    if (item.name == name) found.push_back(&item);
  return found;
}

}  // namespace reports
