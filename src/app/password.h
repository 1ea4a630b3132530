// Operator passwords: kept as salted hashes, never as text. What is typed is
// upper-cased first, so the case-insensitive login keeps working.
#pragma once

#include <string>
#include <string_view>

namespace app {

// The one form a typed password is hashed and checked in: blanks around it
// dropped, letters upper-cased; everything else (apostrophes, quotes, any
// character) is kept, the password being hashed and never put in SQL.
std::string NormalPassword(std::string_view typed);

// A salted hash of the password in its normal form, for the PassWord column.
std::string HashPassword(std::string_view typed);

// True when the typed password, in its normal form, matches the stored hash.
// An empty or malformed stored value matches nothing.
bool VerifyPassword(std::string_view typed, std::string_view stored);

// The delivered administrator's initial password: the environment variable
// QZR_INITIAL_PASSWORD when set, otherwise the value the login window names.
std::string InitialPassword();

}  // namespace app
