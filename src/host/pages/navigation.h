#pragma once

#include <string_view>

namespace quor {

// What the window does with a navigation to an address: load it in its own frame, hand a web
// link to the system browser (only when the user clicked it), or drop it.
enum class Navigation { load, system_browser, ignore };

Navigation navigation_for(std::string_view uri, std::string_view app_origin);

}  // namespace quor
