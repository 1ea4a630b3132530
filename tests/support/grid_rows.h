// Comparing a list window's grid with a result read by a test: the grid
// shows exactly the result's records, in order, from one column on.
#pragma once

#include <gtest/gtest.h>

#include "data/db.h"
#include "ui/ui.h"

namespace testsupport {

// Rows 1.. of the grid hold the records of `rows`, field i in column
// first + i, and the grid has `extra` rows more (a totals row).
inline void ExpectGridShows(const ui::FlexGrid& grid, const data::Rows& rows, int first = 1, int extra = 0) {
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(grid.rows(), static_cast<int>(rows.size()) + 1 + extra);
  const int fields = static_cast<int>(rows.columns->names().size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int f = 0; f < fields; ++f)
      EXPECT_EQ(grid.textMatrix(static_cast<int>(r) + 1, first + f), rows[r].at(f))
          << "row " << r + 1 << ", field " << f;
}

}  // namespace testsupport
