#pragma once

#include <webkit2/webkit2.h>

namespace quor::gtk {

// Keeps the keys and the pointer's presses in the order the user made them. WebKit hands key
// events and pointer events to the page in two queues of their own, each waiting for the page's
// answer to the one before; a click right after fast typing could so reach the page while keys
// were still queued and move the focus, and those keys landed in the clicked field ("flat 14B."
// typed at 20 ms a key, then a click on Amount: ".8500" was read as 0,85). A script in every
// page counts the keys and the presses and releases of a button that the page has taken. A
// pointer event that comes after keys the page may not have taken yet, or a key after presses,
// waits with everything after it while the host asks the page for its counts, and goes to the
// view once the page has taken what came before; should the page never count one (a page still
// loading, a press on a disabled button), a quarter of a second later. Asking only then keeps
// typing itself free of any message to the host. The state lives as long as the view.
void keep_input_in_order(WebKitWebView* view);

}  // namespace quor::gtk
