// Captions the statistics windows share.
#pragma once

namespace stats {

inline constexpr const char* kAll = "全部";
inline constexpr const char* kTotalCaption = "合计";

}  // namespace stats
