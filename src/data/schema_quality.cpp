#include "data/schema.h"

namespace data::schema {

std::string_view quality() {
  return "";
}

}  // namespace data::schema
