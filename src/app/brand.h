// The product's own texts: its name, edition, maker and the maker's web site.
#pragma once

#include <string>

namespace app {

inline constexpr const char* kDeveloperName = "本店信息部";
inline constexpr const char* kDeveloperTele = "0000-0000000";
inline constexpr const char* kProductVersion = "药店进销存管理系统(连锁版) V1.0";
inline constexpr const char* kProductTitle = "药店进销存管理系统";
inline constexpr const char* kAboutSlogan = "诚信经营  用心服务";

// The maker's web site shown by the help window: the environment variable
// QZR_HELP_URL when set, otherwise a fixed address.
std::string HelpSiteUrl();

}  // namespace app
