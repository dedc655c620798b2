#pragma once

#include <webkit2/webkit2.h>

namespace quor::gtk {

// Keeps the keys and the pointer's presses in the order the user made them, however far behind
// the page is. WebKit hands key events and pointer events to the page in two queues of their
// own, each waiting for the page's answer to the one before; a click right after fast typing
// could so reach the page while keys were still queued and move the focus, and those keys landed
// in the clicked field ("flat 14B." then a click on Amount: ".8500" was read as 0,85).
//
// A pointer press or release that comes while keys handed to the view may not have been taken
// yet, or a key after presses, waits with everything after it until they were; what tells that
// they were is InputQueue's (host/window/input_queue.h): the page's own count of what it took, a
// question the page answers only after the events sent before it, and the keys the view hands
// back unhandled. Nothing is handed over by a clock: a page that stops taking input keeps what
// waits here, in order, until it takes input again. Typing alone sends nothing to the host.
// The state lives as long as the view.
void keep_input_in_order(WebKitWebView* view);

}  // namespace quor::gtk
