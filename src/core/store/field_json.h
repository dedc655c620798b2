#pragma once

#include "core/command/args.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quor {

// Reading arguments into records whose member initialisers are the defaults, and writing
// records back as JSON. Shared by the areas' command files; no rules here.

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// An argument that may be left out: an absent key keeps the default already in `field`. A null
// clears an optional field (stored as NULL) and reads as false for a flag; for any other field
// it is refused, as the column cannot hold it.
template <class T>
void read_field(const Args& args, std::string_view key, T& field) {
  if (!args.has(key)) return;
  if constexpr (IsOptional<T>::value) {
    field = args.optional<typename T::value_type>(key);
  } else if constexpr (std::is_same_v<T, bool>) {
    field = args.value_or<bool>(key, false);
  } else {
    if (args.is_null(key)) throw args.invalid(key, "a value is needed, found null");
    field = args.required<T>(key);
  }
}

// A form field as typed; left out or null, it is empty.
std::string field_arg(const Args& args, std::string_view key);

// Text as the pages receive it: null when it is not valid UTF-8, as the sql set answers it.
Json text_json(const std::string& text);
// A list of texts, each as text_json writes it.
Json text_list_json(const std::vector<std::string>& texts);

template <class T>
Json optional_json(const std::optional<T>& value) {
  if (!value) return nullptr;
  if constexpr (std::is_same_v<T, std::string>)
    return text_json(*value);
  else
    return *value;
}

}  // namespace quor
