#include "config/application_record.h"

#include <sstream>

namespace quor::config {

extern const char* const kPermissionsText;

namespace {

SecurityPolicy production_policy() {
  // The pages talk to the host through same-origin requests, so 'self' covers the command
  // bridge; the exchange-rate request leaves from the core, not from a page. Receipts are read
  // by the core too, so no page runs WebAssembly or a script or worker made from a blob.
  return {
      {"default-src", {"'self'"}},
      {"script-src", {"'self'"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"img-src", {"'self'", "data:", "blob:"}},
      {"font-src", {"'self'", "data:"}},
      {"connect-src", {"'self'"}},
      {"frame-src", {"'self'", "data:", "blob:"}},
      {"object-src", {"'self'", "data:", "blob:"}},
      {"worker-src", {"'self'"}},
      {"media-src", {"'self'", "blob:"}},
      {"base-uri", {"'self'"}},
      {"form-action", {"'self'"}},
  };
}

SecurityPolicy development_policy() {
  SecurityPolicy policy = production_policy();
  for (PolicyDirective& directive : policy) {
    if (directive.name == "script-src")
      directive.sources = {"'self'", "'unsafe-inline'", "'unsafe-eval'", "blob:"};
    if (directive.name == "connect-src")
      directive.sources = {"'self'", "http://localhost:1420", "ws://localhost:1420"};
  }
  return policy;
}

}  // namespace

std::vector<std::string> granted_commands() {
  std::vector<std::string> out;
  std::istringstream lines(kPermissionsText);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == '#') continue;
    out.push_back("plugin:" + line);
  }
  return out;
}

ApplicationRecord build_context() {
  ApplicationRecord record;
  record.identity = {"QUOR", QUOR_VERSION, "com.quor.desktop"};
  record.windows = {WindowRecord{.label = "main",
                                 .page = "index.html",
                                 .title = "QUOR",
                                 .width = 1440,
                                 .height = 900,
                                 .centred = true,
                                 .maximized = true,
                                 .zoom_keys = false,
                                 .drag_and_drop = true}};
  record.production_policy = production_policy();
  record.development_policy = development_policy();
  record.development_url = "http://localhost:1420/";
  record.front_end_folder = "../build";
  record.icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                  "icons/icon.ico"};
  record.sql_preload = {"sqlite:ploverbook.db"};
  record.product = {"QUOR", QUOR_VERSION, "QUOR \u2014 personal finance manager",
                    "ploverbook-desktop"};
  record.granted_commands = granted_commands();
  // Serves GET /v4/latest/<BASE> with `rates` and `date` and asks for no key.
  record.exchange_rate_service = "https://api.exchangerate-api.com";
  record.window_icon = draw_window_icon();
  return record;
}

}  // namespace quor::config
