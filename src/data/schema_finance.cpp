#include "data/schema.h"

namespace data::schema {

std::string_view finance() {
  return "";
}

}  // namespace data::schema
