#include "data/schema.h"

namespace data::schema {

std::string_view stock() {
  return "";
}

}  // namespace data::schema
