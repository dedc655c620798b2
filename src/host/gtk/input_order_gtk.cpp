#include "host/gtk/input_order_gtk.h"

#include "host/gtk/callback_guard.h"
#include "host/gtk/gobject_ptr.h"
#include "host/window/input_queue.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>

namespace quor::gtk {
namespace {

constexpr const char* kOrderKey = "quor-input-order";
// The counting script lives in a script world of its own, out of the pages' reach.
constexpr const char* kWorld = "quor-input-order";
// A question the page could not answer at all (no page's process yet) is asked again this soon.
constexpr guint kAskAgainMs = 20;
// How many of the key events handed to the view are kept to know them when the view hands one
// back; one is forgotten once known taken, so this only bounds what a page that takes no input
// leaves behind.
constexpr std::size_t kKeysKept = 512;

// In every page, before the page's own handlers: the key presses and the pointer's presses and
// releases it has taken. A press on a disabled button fires no mousedown, but a pointerdown.
constexpr const char* kCountScript =
    "var quorTaken = {keys: 0, presses: 0};"
    "addEventListener('keydown', (e) => { if (e.isTrusted) quorTaken.keys += 1; }, true);"
    "addEventListener('pointerdown', (e) => { if (e.isTrusted) quorTaken.presses += 1; }, true);"
    "addEventListener('pointerup', (e) => { if (e.isTrusted) quorTaken.presses += 1; }, true);";
constexpr const char* kAskScript =
    "typeof quorTaken === 'object' ? `${quorTaken.keys} ${quorTaken.presses}` : '0 0'";

enum class Kind { key_press, key_release, press, multi_press, motion, other };

Kind kind_of(const GdkEvent* event) {
  switch (event->type) {
    case GDK_KEY_PRESS:
      return Kind::key_press;
    case GDK_KEY_RELEASE:
      return Kind::key_release;
    case GDK_BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
      return Kind::press;
    // A double or triple click arrives as a press, a release, a press and then a 2BUTTON_PRESS;
    // WebKit passes over the press that such a one follows at once and sends this instead.
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
      return Kind::multi_press;
    case GDK_MOTION_NOTIFY:
      return Kind::motion;
    default:
      return Kind::other;
  }
}

struct EventFree {
  void operator()(GdkEvent* event) const { gdk_event_free(event); }
};
using HeldEvent = std::unique_ptr<GdkEvent, EventFree>;

// A key event as the view hands it back: a copy of the one it was given.
struct KeySeen {
  GdkEventType type;
  guint32 time;
  guint16 code;
  guint keyval;
  guint state;
  bool operator==(const KeySeen&) const = default;
};

KeySeen seen(const GdkEventKey& key) {
  return {key.type, key.time, key.hardware_keycode, key.keyval, key.state};
}

// A question to the page: where each queue stood when it was asked.
struct Question {
  unsigned long document = 0;
  unsigned long keys = 0;
  unsigned long pointer = 0;
};

class InputOrder {
 public:
  explicit InputOrder(WebKitWebView* view) : view_(view) {}
  InputOrder(const InputOrder&) = delete;
  InputOrder& operator=(const InputOrder&) = delete;
  ~InputOrder() {
    if (ask_again_ != 0) g_source_remove(ask_again_);
  }

  // Whether the view may have the event now; otherwise it is kept for later.
  bool let_through(const GdkEvent* event) {
    if (handing_over_) return true;
    if ((event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE) && handed_back(event->key))
      return true;
    if (held_.empty() && !must_wait(event)) {
      note_handed(event);
      return true;
    }
    hold(event);
    ask();
    return false;
  }

  // A new document counts from nought; an answer counted in the one before is not read as its.
  void new_document() {
    keys_.new_document();
    pointer_.new_document();
    ++document_;
  }

  // The page's process ended, and with it everything the view had queued for it.
  void process_gone() {
    keys_.all_taken();
    pointer_.all_taken();
    kept_keys_.clear();
    ++document_;
    hand_over();
  }

 private:
  bool must_wait(const GdkEvent* event) const {
    switch (kind_of(event)) {
      case Kind::key_press:
        return !pointer_.counted_taken();
      case Kind::press:
      case Kind::multi_press:
        return !keys_.counted_taken();
      default:
        return false;
    }
  }

  void note_handed(const GdkEvent* event) {
    switch (kind_of(event)) {
      case Kind::key_press:
      case Kind::key_release: {
        unsigned long number = keys_.hand(event->type == GDK_KEY_PRESS);
        kept_keys_.emplace_back(seen(event->key), number);
        if (kept_keys_.size() > kKeysKept) kept_keys_.pop_front();
        return;
      }
      case Kind::press:
        pointer_.hand(true);
        return;
      case Kind::multi_press:
      case Kind::motion:
        pointer_.hand(false);
        return;
      case Kind::other:
        return;
    }
  }

  // A key the page left unhandled comes back to the view (WebKit hands it on to GTK, and the
  // view passes it to its parent only if nothing holds it up); it is not the page's again. It
  // also tells that the page's process has taken every key event up to it.
  bool handed_back(const GdkEventKey& key) {
    KeySeen event = seen(key);
    auto kept = std::find_if(kept_keys_.begin(), kept_keys_.end(),
                             [&](const auto& entry) { return entry.first == event; });
    if (kept == kept_keys_.end()) return false;
    keys_.taken_through(kept->second);
    kept_keys_.erase(kept_keys_.begin(), kept + 1);
    return true;
  }

  void hold(const GdkEvent* event) {
    // While the page is behind, moves of the pointer stand for the last of them, as the view
    // itself keeps only the last of the moves it has not sent yet.
    if (event->type == GDK_MOTION_NOTIFY && !held_.empty() &&
        held_.back()->type == GDK_MOTION_NOTIFY)
      held_.pop_back();
    held_.emplace_back(gdk_event_copy(event));
  }

  // Asks the page what it has taken, unless a question is on its way. The answer comes through
  // the same channel as the events the view has sent, after them.
  void ask() {
    if (asking_ || ask_again_ != 0) return;
    asking_ = true;
    question_ = {document_, keys_.first_untaken(), pointer_.first_untaken()};
    webkit_web_view_evaluate_javascript(view_, kAskScript, -1, kWorld, nullptr, nullptr, on_answer,
                                        nullptr);
  }

  void answered(unsigned long keys, unsigned long presses) {
    keys_.taken_through(question_.keys);
    pointer_.taken_through(question_.pointer);
    if (question_.document == document_) {
      keys_.page_counted(keys);
      pointer_.page_counted(presses);
    }
    // A key known taken was handed back already, if it ever was to be.
    while (!kept_keys_.empty() && kept_keys_.front().second <= keys_.taken())
      kept_keys_.pop_front();
    hand_over();
    if (!held_.empty()) ask();
  }

  void unanswered() {
    if (!held_.empty()) ask_again_ = g_timeout_add(kAskAgainMs, on_ask_again, this);
  }

  // Hands the held events to the view in their order, as far as what they wait for was taken.
  void hand_over() {
    handing_over_ = true;
    while (!held_.empty() && !must_wait(held_.front().get())) {
      HeldEvent next = std::move(held_.front());
      held_.pop_front();
      note_handed(next.get());
      // Straight from GDK, WebKit would have seen the double press queued behind this press and
      // passed over it; held here, the double press is not in GDK's queue, so the view would
      // count a triple click.
      bool passed_over = next->type == GDK_BUTTON_PRESS && !held_.empty() &&
                         kind_of(held_.front().get()) == Kind::multi_press;
      if (!passed_over) gtk_widget_event(GTK_WIDGET(view_), next.get());
    }
    handing_over_ = false;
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
      bool read = false;
      if (error != nullptr) {
        g_error_free(error);
      } else {
        char* text = jsc_value_to_string(value.get());
        read = std::sscanf(text, "%lu %lu", &keys, &presses) == 2;
        g_free(text);
      }
      if (read)
        order->answered(keys, presses);
      else
        order->unanswered();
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

  WebKitWebView* view_;
  InputQueue keys_;
  InputQueue pointer_;
  // The key events handed to the view and not known taken, with their numbers in keys_.
  std::deque<std::pair<KeySeen, unsigned long>> kept_keys_;
  std::deque<HeldEvent> held_;
  Question question_;
  unsigned long document_ = 0;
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

void on_process_gone(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer) {
  guarded("the page's process ending", [&] { order_of(view).process_gone(); });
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
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_process_gone), nullptr);
  for (const char* signal : {"key-press-event", "key-release-event", "button-press-event",
                             "button-release-event", "motion-notify-event"})
    g_signal_connect(view, signal, G_CALLBACK(on_input), nullptr);
}

}  // namespace quor::gtk
