#include "data/schema.h"

namespace data::schema {

std::string_view stats() {
  return "";
}

}  // namespace data::schema
