#include "host/gtk/input_order_gtk.h"

#include "host/gtk/callback_guard.h"
#include "host/gtk/gobject_ptr.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>

namespace quor::gtk {
namespace {

constexpr const char* kOrderKey = "quor-input-order";
// The counting script lives in a script world of its own, out of the pages' reach.
constexpr const char* kWorld = "quor-input-order";
// Longer than the page takes for a key on a loaded machine (bench/typing.sh: a 95th percentile
// of 33 ms), short enough that an event held for a count that never comes is not felt as lost.
constexpr guint kHoldLimitMs = 250;
// How soon the page is asked again while it has not caught up.
constexpr guint kAskAgainMs = 4;

// In every page, before the page's own handlers: the keys and the presses it has taken.
constexpr const char* kCountScript =
    "var quorTaken = {keys: 0, presses: 0};"
    "addEventListener('keydown', () => { quorTaken.keys += 1; }, true);"
    "addEventListener('mousedown', () => { quorTaken.presses += 1; }, true);"
    "addEventListener('mouseup', () => { quorTaken.presses += 1; }, true);";
constexpr const char* kAskScript = "`${quorTaken.keys} ${quorTaken.presses}`";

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

// What went to the view and what the page was last known to have taken, per queue. The page
// counts from the start of its document; `base` is what went to the view before it.
struct Queue {
  unsigned long sent = 0;
  unsigned long base = 0;
  unsigned long taken = 0;
  bool behind() const { return taken < sent; }
  void page_counted(unsigned long count) { taken = std::min(sent, base + count); }
};

class InputOrder {
 public:
  explicit InputOrder(WebKitWebView* view) : view_(view) {}
  InputOrder(const InputOrder&) = delete;
  InputOrder& operator=(const InputOrder&) = delete;
  ~InputOrder() {
    if (hold_limit_ != 0) g_source_remove(hold_limit_);
    if (ask_again_ != 0) g_source_remove(ask_again_);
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
    ask();
    return false;
  }

  // A new document counts from nought.
  void new_document() {
    keys_.base = keys_.taken = keys_.sent;
    presses_.base = presses_.taken = presses_.sent;
  }

 private:
  bool must_wait(const GdkEvent* event) const {
    switch (kind_of(event)) {
      case Kind::key:
        return presses_.behind();
      case Kind::press:
        return keys_.behind();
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

  // Asks the page what it has taken, unless a question is on its way. The answer goes through
  // the same channel as the events the view has sent, after them; events WebKit still queues
  // are not counted yet, and the page is asked again.
  void ask() {
    if (asking_ || ask_again_ != 0) return;
    asking_ = true;
    webkit_web_view_evaluate_javascript(view_, kAskScript, -1, kWorld, nullptr, nullptr, on_answer,
                                        nullptr);
  }

  void answered(unsigned long keys, unsigned long presses) {
    keys_.page_counted(keys);
    presses_.page_counted(presses);
    hand_over(false);
    if (!held_.empty()) ask_again_ = g_timeout_add(kAskAgainMs, on_ask_again, this);
  }

  // Hands the held events to the view in their order, as far as the page has caught up; with
  // `forced`, all of them, whatever the page has counted.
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
      gtk_widget_event(GTK_WIDGET(view_), next.get());
    }
    handing_over_ = false;
    if (held_.empty() && hold_limit_ != 0) {
      g_source_remove(hold_limit_);
      hold_limit_ = 0;
    }
  }

  static void on_answer(GObject* view, GAsyncResult* result, gpointer) {
    guarded("the page's count of its input", [&] {
      GError* error = nullptr;
      auto value =
          adopt(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error));
      auto* order = static_cast<InputOrder*>(g_object_get_data(view, kOrderKey));
      if (order == nullptr) return;
      order->asking_ = false;
      unsigned long keys = 0, presses = 0;
      if (error != nullptr) {
        // No counting script in the page yet (it is loading): the hold limit settles it.
        g_error_free(error);
        return;
      }
      char* text = jsc_value_to_string(value.get());
      bool read = std::sscanf(text, "%lu %lu", &keys, &presses) == 2;
      g_free(text);
      if (read) order->answered(keys, presses);
    });
  }

  static gboolean on_ask_again(gpointer data) {
    return guarded("asking the page again", [&] {
      auto& order = *static_cast<InputOrder*>(data);
      order.ask_again_ = 0;
      if (!order.held_.empty()) order.ask();
      return G_SOURCE_REMOVE;
    });
  }

  static gboolean on_hold_limit(gpointer data) {
    return guarded("the held input events", [&] {
      auto& order = *static_cast<InputOrder*>(data);
      order.hold_limit_ = 0;
      order.hand_over(true);
      return G_SOURCE_REMOVE;
    });
  }

  WebKitWebView* view_;
  Queue keys_;
  Queue presses_;
  guint32 last_key_time_ = 0;
  guint16 last_key_code_ = 0;
  std::deque<HeldEvent> held_;
  guint hold_limit_ = 0;
  guint ask_again_ = 0;
  bool asking_ = false;
  bool handing_over_ = false;
};

InputOrder& order_of(gpointer view) {
  return *static_cast<InputOrder*>(g_object_get_data(G_OBJECT(view), kOrderKey));
}

gboolean on_input(GtkWidget* view, GdkEvent* event, gpointer) {
  return guarded("an input event",
                 [&]() -> gboolean { return order_of(view).let_through(event) ? FALSE : TRUE; });
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  guarded("a page load", [&] {
    if (event == WEBKIT_LOAD_COMMITTED) order_of(view).new_document();
  });
}

}  // namespace

void keep_input_in_order(WebKitWebView* view) {
  g_object_set_data_full(G_OBJECT(view), kOrderKey, new InputOrder(view),
                         [](gpointer data) { delete static_cast<InputOrder*>(data); });
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  // A user script is a boxed type with its own reference count, not a GObject.
  std::unique_ptr<WebKitUserScript, decltype(&webkit_user_script_unref)> script(
      webkit_user_script_new_for_world(kCountScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kWorld, nullptr,
                                       nullptr),
      &webkit_user_script_unref);
  webkit_user_content_manager_add_script(content, script.get());
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  for (const char* signal : {"key-press-event", "key-release-event", "button-press-event",
                             "button-release-event", "motion-notify-event"})
    g_signal_connect(view, signal, G_CALLBACK(on_input), nullptr);
}

}  // namespace quor::gtk
