// The current accounting period and the data-initialisation state: one row
// each, no key. Both flags are whole numbers.
#include "data/schema.h"

namespace data::schema {

std::string_view periods() {
  return R"sql(
create table if not exists TreasurerPeriod (
  treasurerperiod TEXT COLLATE NOCASE,
  flag INTEGER
);

create table if not exists initflag (
  flag INTEGER
);
)sql";
}

}  // namespace data::schema
