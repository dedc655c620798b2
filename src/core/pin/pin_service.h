#pragma once

#include "core/sqlite/connection.h"

#include <string>
#include <string_view>

namespace quor {

// The optional PIN that hides the window's content. It guards only the view: nothing stored is
// enciphered with it. Two settings keys hold it:
//   pin_salt  16 random bytes as 32 lower-case hex characters, drawn anew for every PIN set;
//   pin_hash  lower-case hex SHA-256 of the salt text followed directly by the PIN.
// Invariant: the two keys are written and removed together, in one transaction, so there is
// never a hash without the salt it was made with (a PIN nobody could enter again).

// True when pin_hash holds a non-empty value.
bool is_pin_set(Connection& db);

// True exactly when `pin` hashed with the stored salt gives the stored hash (compared in
// constant time); false when either key is missing or empty.
bool verify_pin(Connection& db, std::string_view pin);

// Stores a new salt and the PIN's hash, replacing any PIN. Throws "PIN must be 4 to 8 digits"
// for any other text, writing nothing: the lock screen takes no other form, so such a PIN
// could never be typed to unlock.
void set_pin(Connection& db, std::string_view pin);

// Replaces the PIN when `old_pin` verifies; false, writing nothing, when it does not. Throws
// as set_pin for a malformed new PIN.
bool change_pin(Connection& db, std::string_view old_pin, std::string_view new_pin);

// Removes both keys when `pin` verifies; false, writing nothing, when it does not.
bool remove_pin(Connection& db, std::string_view pin);

// 16 bytes from OpenSSL's cryptographically strong generator, as 32 lower-case hex characters.
// Throws "no random source" when the generator cannot give them.
std::string new_pin_salt();

// Lower-case hex SHA-256 of the UTF-8 text `salt` followed by `pin`, no separator.
std::string hash_pin(std::string_view pin, std::string_view salt);

}  // namespace quor
