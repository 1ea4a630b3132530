// Operator passwords: kept as salted hashes, never as text. What is typed is
// upper-cased first, so the case-insensitive login keeps working.
#pragma once

#include <string>
#include <string_view>

namespace app {

// A salted hash of the upper-cased password, for the PassWord column.
std::string HashPassword(std::string_view typed);

// True when the typed password (upper-cased here) matches the stored hash.
// An empty or malformed stored value matches nothing.
bool VerifyPassword(std::string_view typed, std::string_view stored);

// The delivered administrator's initial password: the environment variable
// QZR_INITIAL_PASSWORD when set, otherwise the value the login window names.
std::string InitialPassword();

}  // namespace app
