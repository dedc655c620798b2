/*
 * Keeps the PIN as a salt and a hash in the settings. verify_pin hashes the given PIN with the
 * stored salt and compares the results; change_pin and remove_pin call it inside their own
 * transaction, so the PIN they check is the one they replace. set_pin opens a transaction too,
 * which runs within change_pin's.
 */
#include "core/pin/pin_service.h"

#include "core/sqlite/transaction.h"
#include "core/store/settings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace quor {
namespace {

constexpr std::string_view kHashKey = "pin_hash";
constexpr std::string_view kSaltKey = "pin_salt";

std::string lower_hex(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High half first and two digits for every byte, so 0x0a gives "0a" and the length stays
    // fixed.
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0f];
  }
  return text;
}

// Only ASCII digits pass, so bytes and digits are the same count.
bool is_pin_form(std::string_view pin) {
  return pin.size() >= 4 && pin.size() <= 8 &&
         std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool same_text(const std::string& a, const std::string& b) {
  // Sizes go first because CRYPTO_memcmp reads the same number of bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool is_pin_set(Connection& db) {
  std::optional<std::string> hash = get_setting(db, kHashKey);
  return hash && !hash->empty();
}

bool verify_pin(Connection& db, std::string_view pin) {
  std::optional<std::string> hash = get_setting(db, kHashKey);
  std::optional<std::string> salt = get_setting(db, kSaltKey);
  // An empty salt must not reach hash_pin: a hash made without salt would then verify.
  if (!hash || hash->empty() || !salt || salt->empty()) return false;
  return same_text(hash_pin(pin, *salt), *hash);
}

void set_pin(Connection& db, std::string_view pin) {
  // Under change_pin this runs after the old PIN has verified, so a wrong old PIN gives false even
  // when the new one is malformed.
  if (!is_pin_form(pin)) throw std::invalid_argument("PIN must be 4 to 8 digits");
  const std::string salt = new_pin_salt();
  const std::string hash = hash_pin(pin, salt);
  with_transaction(db, [&] {
    set_setting(db, kHashKey, hash);
    set_setting(db, kSaltKey, salt);
  });
}

bool change_pin(Connection& db, std::string_view old_pin, std::string_view new_pin) {
  return with_transaction(db, [&] {
    if (!verify_pin(db, old_pin)) return false;
    set_pin(db, new_pin);
    return true;
  });
}

bool remove_pin(Connection& db, std::string_view pin) {
  return with_transaction(db, [&] {
    if (!verify_pin(db, pin)) return false;
    delete_setting(db, kHashKey);
    delete_setting(db, kSaltKey);
    return true;
  });
}

std::string new_pin_salt() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random source");
  return lower_hex(bytes, sizeof bytes);
}

std::string hash_pin(std::string_view pin, std::string_view salt) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // Two updates hash the same as one over the joined text. The first failing call ends the chain,
  // and the context is freed on the throw as well.
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), salt.data(), salt.size()) != 1 ||
      EVP_DigestUpdate(context.get(), pin.data(), pin.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &size) != 1)
    throw std::runtime_error("SHA-256 is not available");
  return lower_hex(digest, size);
}

}  // namespace quor
