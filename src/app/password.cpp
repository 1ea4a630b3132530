/*
 * Hashes and checks operator passwords with libsodium's password hashing; every call first makes
 * sure the library has started, then hashes or verifies the normalised text.
 */
#include "app/password.h"

#include <sodium.h>

#include <cstdlib>
#include <stdexcept>

#include "data/value.h"

namespace app {

namespace {

void initSodium() {
  // The static is initialised once per process, so sodium_init runs only on the first call, and a
  // failed start makes every later call throw as well.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string NormalPassword(std::string_view typed) { return value::UCase(value::Trim(typed)); }

std::string HashPassword(std::string_view typed) {
  initSodium();
  std::string upper = NormalPassword(typed);
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, upper.data(), upper.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return out;
}

bool VerifyPassword(std::string_view typed, std::string_view stored) {
  initSodium();
  // A stored value of STRBYTES or more cannot be a terminated hash string, so it is rejected
  // before being copied into a terminated buffer.
  if (stored.empty() || stored.size() >= crypto_pwhash_STRBYTES) return false;
  std::string hash(stored);
  std::string upper = NormalPassword(typed);
  return crypto_pwhash_str_verify(hash.c_str(), upper.data(), upper.size()) == 0;
}

std::string InitialPassword() {
  const char* set = std::getenv("QZR_INITIAL_PASSWORD");
  // An empty variable counts as unset.
  return set && *set ? std::string(set) : std::string("407253");
}

}  // namespace app
