#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quor::config {

struct Identity {
  std::string product_name;
  std::string version;
  std::string identifier;
};

struct ProductInfo {
  std::string name;
  std::string version;
  std::string description;
  std::string package_name;
};

struct WindowRecord {
  std::string label;
  std::string page;
  std::string title;
  int width = 0;
  int height = 0;
  bool centred = false;
  bool maximized = false;
  bool zoom_keys = false;
  bool drag_and_drop = true;
};

// One policy directive: its name and its sources, in order.
struct PolicyDirective {
  std::string name;
  std::vector<std::string> sources;
};
using SecurityPolicy = std::vector<PolicyDirective>;

inline constexpr int kIconSize = 32;
using WindowIcon = std::array<std::uint8_t, kIconSize * kIconSize * 4>;  // RGBA, row by row

// The whole configuration of the program, the same on every start.
struct ApplicationRecord {
  Identity identity;
  std::vector<WindowRecord> windows;
  SecurityPolicy production_policy;
  SecurityPolicy development_policy;
  std::string development_url;
  std::string front_end_folder;
  std::vector<std::string> icons;
  std::vector<std::string> sql_preload;
  ProductInfo product;
  std::vector<std::string> granted_commands;  // "plugin:<set>|<command>"
  // The origin of the public exchange-rate service that the core asks (no key needed).
  std::string exchange_rate_service;
  WindowIcon window_icon;
};

// Builds the record; allocates, so it can only fail when memory runs out.
ApplicationRecord build_context();

// The 32x32 window icon: a chevron on a dark rounded square.
WindowIcon draw_window_icon();

// The granted commands listed in permissions.txt, as full command names.
std::vector<std::string> granted_commands();

}  // namespace quor::config
