#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quor {

// Insertion-ordered, so records keep their column order and answers their field order.
using Json = nlohmann::ordered_json;

// A refusal whose text goes to the page unchanged. Any std::exception does the same; this type
// only marks the failures that the command layer itself raises.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments of one call: a JSON object read by key, with the dispatch texts for a missing
// key or a value of the wrong shape. A key that is absent differs from a key that is null:
// `has` is true for an explicit null, and `optional` treats both as "no value".
class Args {
 public:
  Args(std::string command, Json object);

  const std::string& command() const { return command_; }
  const Json& json() const { return object_; }

  bool has(std::string_view key) const;
  bool is_null(std::string_view key) const;

  // The value of a required key; throws "command {} missing required key {}" or
  // "invalid args `{}` for command `{}`: {}".
  template <class T>
  T required(std::string_view key) const {
    const Json* value = find(key);
    if (value == nullptr || value->is_null()) throw missing(key);
    return convert<T>(key, *value);
  }

  // The JSON value of a required key, read in place: for a large list that is not copied.
  const Json& required_json(std::string_view key) const {
    const Json* value = find(key);
    if (value == nullptr || value->is_null()) throw missing(key);
    return *value;
  }

  // The value of an optional key, or nullopt when it is absent or null.
  template <class T>
  std::optional<T> optional(std::string_view key) const {
    const Json* value = find(key);
    if (value == nullptr || value->is_null()) return std::nullopt;
    return convert<T>(key, *value);
  }

  template <class T>
  T value_or(std::string_view key, T fallback) const {
    return optional<T>(key).value_or(std::move(fallback));
  }

  CommandError invalid(std::string_view key, std::string_view problem) const;
  // "command {} missing required key {}".
  CommandError missing(std::string_view key) const;

 private:
  const Json* find(std::string_view key) const;

  template <class T>
  T convert(std::string_view key, const Json& value) const {
    try {
      if constexpr (std::is_same_v<T, Json>) {
        return value;
      } else {
        check_shape<T>(key, value);
        return value.get<T>();
      }
    } catch (const Json::exception&) {
      // The library's own text names its internals; the caller reads what was sent.
      throw invalid(key, "a value of another form was expected, found " + kind(value));
    }
  }

  // nlohmann converts between numbers, booleans and strings more freely than a caller expects
  // (a bool reads as an int); refuse what the key's type cannot hold.
  template <class T>
  void check_shape(std::string_view key, const Json& value) const {
    if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) throw invalid(key, "expected a boolean, found " + kind(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) throw invalid(key, "expected a string, found " + kind(value));
    } else if constexpr (std::is_integral_v<T>) {
      if (!value.is_number_integer() && !(value.is_number_float() && is_whole(value)))
        throw invalid(key, "expected an integer, found " + kind(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!value.is_number()) throw invalid(key, "expected a number, found " + kind(value));
    }
  }

  static bool is_whole(const Json& value);
  static std::string kind(const Json& value);

  std::string command_;
  Json object_;
};

}  // namespace quor
