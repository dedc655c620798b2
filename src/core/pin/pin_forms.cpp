/*
 * Puts messages in front of the PIN service. Length and match are checked without touching the
 * database; only then is the service called, and its false becomes the last message. What the
 * service throws passes through.
 */
#include "core/pin/pin_forms.h"

#include "core/pin/pin_service.h"

#include <algorithm>

namespace quor {
namespace {

// Characters, not bytes: what the field shows.
bool shorter_than_four(std::string_view pin) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): three full-width digits
  // take 9 bytes but count as 3.
  const auto characters = std::count_if(pin.begin(), pin.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  });
  return characters < 4;
}

}  // namespace

std::optional<std::string> set_pin_form(Connection& db, std::string_view new_pin,
                                        std::string_view confirm_pin) {
  if (shorter_than_four(new_pin)) return "PIN must be at least 4 digits";
  if (new_pin != confirm_pin) return "PINs do not match";
  set_pin(db, new_pin);
  return std::nullopt;
}

std::optional<std::string> change_pin_form(Connection& db, std::string_view current_pin,
                                           std::string_view new_pin, std::string_view confirm_pin) {
  if (shorter_than_four(new_pin)) return "New PIN must be at least 4 digits";
  if (new_pin != confirm_pin) return "New PINs do not match";
  // Verifies and writes in one call, so there is no separate check of the current PIN here.
  if (!change_pin(db, current_pin, new_pin)) return "Current PIN is incorrect";
  return std::nullopt;
}

std::optional<std::string> remove_pin_form(Connection& db, std::string_view current_pin) {
  if (!remove_pin(db, current_pin)) return "Incorrect PIN";
  return std::nullopt;
}

}  // namespace quor
