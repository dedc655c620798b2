#include "host/gtk/input_order_gtk.h"

#include "host/gtk/callback_guard.h"
#include "host/gtk/gobject_ptr.h"

#include <deque>
#include <memory>

namespace quor::gtk {
namespace {

constexpr const char* kOrderKey = "quor-input-order";
// Longer than the page takes for a key on a loaded machine (bench/typing.sh: a 95th percentile
// of 33 ms), short enough that an event held for a report that never comes is not felt as lost.
constexpr guint kHoldLimitMs = 250;

// In the page: each key and each press or release the page takes is reported before any of the
// page's own handlers runs.
constexpr const char* kReportScript =
    "(() => {"
    "  const handlers = window.webkit.messageHandlers;"
    "  addEventListener('keydown', () => handlers.quorKeyTaken.postMessage(null), true);"
    "  for (const type of ['mousedown', 'mouseup'])"
    "    addEventListener(type, () => handlers.quorPressTaken.postMessage(null), true);"
    "})();";

enum class Kind { key, press, other };

Kind kind_of(const GdkEvent* event) {
  switch (event->type) {
    case GDK_KEY_PRESS:
      return Kind::key;
    // A double or triple click arrives as a press, a release and then a 2BUTTON_PRESS, which
    // WebKit counts itself and does not hand to the page.
    case GDK_BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
      return Kind::press;
    default:
      return Kind::other;
  }
}

struct EventFree {
  void operator()(GdkEvent* event) const { gdk_event_free(event); }
};
using HeldEvent = std::unique_ptr<GdkEvent, EventFree>;

// What went to the page and what it has reported, per queue.
struct Queue {
  unsigned long sent = 0;
  unsigned long taken = 0;
  bool busy() const { return taken < sent; }
};

class InputOrder {
 public:
  explicit InputOrder(GtkWidget* view) : view_(view) {}
  InputOrder(const InputOrder&) = delete;
  InputOrder& operator=(const InputOrder&) = delete;
  ~InputOrder() {
    if (hold_limit_ != 0) g_source_remove(hold_limit_);
  }

  // Whether the view may have the event now; otherwise it is kept for later.
  bool let_through(const GdkEvent* event) {
    if (handing_over_) return true;
    if (event->type == GDK_KEY_PRESS && handed_back(event->key)) return true;
    if (held_.empty() && !must_wait(event)) {
      count(event);
      return true;
    }
    held_.emplace_back(gdk_event_copy(event));
    if (hold_limit_ == 0) hold_limit_ = g_timeout_add(kHoldLimitMs, on_hold_limit, this);
    return false;
  }

  void taken(Kind kind) {
    Queue& queue = kind == Kind::key ? keys_ : presses_;
    // A page script could post too: never more than were sent.
    if (queue.busy()) ++queue.taken;
    hand_over(false);
  }

 private:
  bool must_wait(const GdkEvent* event) const {
    switch (kind_of(event)) {
      case Kind::key:
        return presses_.busy();
      case Kind::press:
        return keys_.busy();
      case Kind::other:
        return false;
    }
    return false;
  }

  void count(const GdkEvent* event) {
    Kind kind = kind_of(event);
    if (kind == Kind::press) ++presses_.sent;
    if (kind != Kind::key) return;
    ++keys_.sent;
    last_key_time_ = event->key.time;
    last_key_code_ = event->key.hardware_keycode;
  }

  // A key the page left unhandled comes back to the view once more (WebKit hands it on to
  // GTK); it is not sent to the page again.
  bool handed_back(const GdkEventKey& key) const {
    return keys_.sent > 0 && key.time == last_key_time_ && key.hardware_keycode == last_key_code_;
  }

  // Hands the held events to the view in their order, as far as the page has caught up; with
  // `forced`, all of them, whatever the page has reported.
  void hand_over(bool forced) {
    handing_over_ = true;
    while (!held_.empty()) {
      GdkEvent* event = held_.front().get();
      if (forced) {
        keys_.taken = keys_.sent;
        presses_.taken = presses_.sent;
      } else if (must_wait(event)) {
        break;
      }
      count(event);
      HeldEvent next = std::move(held_.front());
      held_.pop_front();
      gtk_widget_event(view_, next.get());
    }
    handing_over_ = false;
    if (held_.empty() && hold_limit_ != 0) {
      g_source_remove(hold_limit_);
      hold_limit_ = 0;
    }
  }

  static gboolean on_hold_limit(gpointer data) {
    return guarded("the held input events", [&] {
      auto& order = *static_cast<InputOrder*>(data);
      order.hold_limit_ = 0;
      order.hand_over(true);
      return G_SOURCE_REMOVE;
    });
  }

  GtkWidget* view_;
  Queue keys_;
  Queue presses_;
  guint32 last_key_time_ = 0;
  guint16 last_key_code_ = 0;
  std::deque<HeldEvent> held_;
  guint hold_limit_ = 0;
  bool handing_over_ = false;
};

InputOrder& order_of(gpointer view) {
  return *static_cast<InputOrder*>(g_object_get_data(G_OBJECT(view), kOrderKey));
}

gboolean on_input(GtkWidget* view, GdkEvent* event, gpointer) {
  return guarded("an input event",
                 [&]() -> gboolean { return order_of(view).let_through(event) ? FALSE : TRUE; });
}

void on_key_taken(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer view) {
  guarded("a key taken by the page", [&] { order_of(view).taken(Kind::key); });
}

void on_press_taken(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer view) {
  guarded("a press taken by the page", [&] { order_of(view).taken(Kind::press); });
}

}  // namespace

void keep_input_in_order(WebKitWebView* view) {
  g_object_set_data_full(G_OBJECT(view), kOrderKey, new InputOrder(GTK_WIDGET(view)),
                         [](gpointer data) { delete static_cast<InputOrder*>(data); });

  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  webkit_user_content_manager_register_script_message_handler(content, "quorKeyTaken");
  webkit_user_content_manager_register_script_message_handler(content, "quorPressTaken");
  g_signal_connect_object(content, "script-message-received::quorKeyTaken",
                          G_CALLBACK(on_key_taken), view, G_CONNECT_DEFAULT);
  g_signal_connect_object(content, "script-message-received::quorPressTaken",
                          G_CALLBACK(on_press_taken), view, G_CONNECT_DEFAULT);
  auto script =
      adopt(webkit_user_script_new(kReportScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(content, script.get());

  for (const char* signal : {"key-press-event", "key-release-event", "button-press-event",
                             "button-release-event", "motion-notify-event"})
    g_signal_connect(view, signal, G_CALLBACK(on_input), nullptr);
}

}  // namespace quor::gtk
