// The operator rights string: its positions and their captions.
#pragma once

#include <string>

namespace admin {

// Number of rights positions; the editor always writes this many characters.
inline constexpr int kRightPositions = 85;

// Caption of rights position pos (1 to 85): the governed main-menu item's
// caption without its leading blank, or the editor's own caption where the
// two differ. "" outside 1 to 85.
std::string RightCaption(int pos);

}  // namespace admin
