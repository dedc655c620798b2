/*
 * Makes two commands that pass a page's calls to the window, held by reference, so it must outlive
 * the set.
 */
#include "host/window/window_commands.h"

namespace quor {
namespace {

void require_main(const Args& args) {
  if (args.required<std::string>("label") != "main") throw CommandError("window not found");
}

}  // namespace

CommandSet window_commands(WindowControl& window) {
  CommandSet set("window");
  set.add("is_fullscreen", Access::read, [&window](const Invocation& call) -> Answer {
    require_main(call.args);
    return Json(window.is_fullscreen());
  });
  set.add("set_fullscreen", Access::write, [&window](const Invocation& call) -> Answer {
    require_main(call.args);
    // The label is checked first, so a call for another window changes nothing.
    window.set_fullscreen(call.args.required<bool>("value"));
    return Json(nullptr);
  });
  return set;
}

}  // namespace quor
