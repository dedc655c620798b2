#pragma once

#include <webkit2/webkit2.h>

namespace quor::gtk {

// Keeps the keys and the pointer's presses in the order the user made them. WebKit hands key
// events and pointer events to the page in two queues of their own, each waiting for the page's
// answer to the one before; a click right after fast typing could so reach the page while keys
// were still queued and move the focus, and those keys landed in the clicked field ("flat 14B."
// typed at 20 ms a key, then a click on Amount: ".8500" was read as 0,85). A script in every
// page tells the host of each key and each press or release of a button as the page takes it.
// A pointer event that comes while keys are on their way to the page, or a key that comes while
// presses are, waits with everything after it, and goes to the view once the page has taken
// what came before; should the page never report one (a page still loading, a press on a
// disabled button), a quarter of a second later. The state lives as long as the view.
void keep_input_in_order(WebKitWebView* view);

}  // namespace quor::gtk
