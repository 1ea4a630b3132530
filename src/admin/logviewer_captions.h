// What the log viewer makes of a record image: field names turned into
// captions, and the image split into the rows its detail grid shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace admin {

// Each translator replaces, in its table's order, every occurrence of each
// field name (exact, case-sensitive, anywhere in the text, values included)
// by its caption. They keep no state.
std::string TranslateUnit(std::string image);
std::string TranslateSeller(std::string image);
std::string TranslateOperMan(std::string image);
std::string TranslateCharge(std::string image);
std::string TranslateInstore(std::string image);

// The translator for a log row's table note (any letter case): INSTORE,
// UNIT, OPERMAN, CHARGE, SELLER; any other note leaves the image as it is.
std::string TranslateByNote(std::string_view note, std::string image);

// One row of the detail grid: the before and after pieces, whether each side
// has a piece at that place, and whether the two differ (shown red).
struct ImageRow {
  std::string before, after;
  bool changed = false;
};

// Splits both images at every "|" and pairs the pieces by place. With one
// image empty only the other's pieces show. The empty piece after a final
// "|" is not a row of its own, but it counts when compared with a piece of
// the other image at the same place.
std::vector<ImageRow> PairImages(std::string_view before, std::string_view after);

}  // namespace admin
