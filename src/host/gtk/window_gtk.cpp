#include "host/gtk/window_gtk.h"

#include "core/platform/app_paths.h"
#include "host/gtk/callback_guard.h"
#include "host/gtk/gobject_ptr.h"
#include "host/gtk/input_order_gtk.h"
#include "host/gtk/main_window.h"
#include "host/gtk/popup_focus_gtk.h"
#include "host/gtk/window_control_gtk.h"
#include "host/pages/asset_protocol.h"
#include "host/pages/navigation.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

namespace quor::gtk {
namespace {

constexpr const char* kScheme = "app";
constexpr const char* kOrigin = "app://localhost";

struct WindowHost {
  const config::ApplicationRecord& record;
  Dispatcher& dispatcher;
  const EmbeddedStore& store;
};

void finish(WebKitURISchemeRequest* request, int status, const std::string& content_type,
            const std::map<std::string, std::string>& headers, const std::string& body) {
  GBytes* bytes = g_bytes_new(body.data(), body.size());
  auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);
  auto response =
      adopt(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(body.size())));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(status), nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), content_type.c_str());
  SoupMessageHeaders* soup_headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : headers)
    soup_message_headers_append(soup_headers, name.c_str(), value.c_str());
  // The header list replaces what set_content_type recorded, so it names the type again.
  soup_message_headers_append(soup_headers, "Content-Type", content_type.c_str());
  soup_message_headers_append(soup_headers, "Access-Control-Allow-Origin", kOrigin);
  webkit_uri_scheme_response_set_http_headers(response.get(), soup_headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

std::map<std::string, std::string> request_headers(WebKitURISchemeRequest* request) {
  std::map<std::string, std::string> out;
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  if (headers == nullptr) return out;
  soup_message_headers_foreach(
      headers,
      [](const char* name, const char* value, gpointer data) {
        std::string key = name;
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        (*static_cast<std::map<std::string, std::string>*>(data))[key] = value;
      },
      &out);
  return out;
}

// The whole body, or nothing when reading it failed: a cut-off body is never taken for the
// whole (a raw-body write would store a cut-off file).
std::optional<std::string> read_body(WebKitURISchemeRequest* request) {
  std::string body;
  GInputStream* raw = webkit_uri_scheme_request_get_http_body(request);
  if (raw == nullptr) return body;
  auto stream = adopt(raw);
  char buffer[1 << 16];
  for (;;) {
    gssize got = g_input_stream_read(stream.get(), buffer, sizeof buffer, nullptr, nullptr);
    if (got < 0) return std::nullopt;
    if (got == 0) return body;
    body.append(buffer, static_cast<size_t>(got));
  }
}

struct Answering {
  GObjectPtr<WebKitURISchemeRequest> request;
  CallOutcome outcome;
};

gboolean answer_call(gpointer data) {
  std::unique_ptr<Answering> done(static_cast<Answering*>(data));
  guarded("answering a command", [&] {
    finish(done->request.get(), done->outcome.status, done->outcome.content_type, {},
           done->outcome.body);
  });
  return G_SOURCE_REMOVE;
}

// A page call runs on a thread of its own so the window never waits for it; the answer is
// handed back to the main thread, where WebKit expects it.
void handle_ipc(WindowHost& host, WebKitURISchemeRequest* request, const std::string& command) {
  auto headers = request_headers(request);
  auto origin = headers.find("origin");
  if (origin != headers.end() && origin->second != kOrigin)
    return finish(request, 403, "text/plain", {}, "foreign origin refused");
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  if (method == nullptr || std::string(method) != "POST")
    return finish(request, 405, "text/plain", {}, "commands are sent with POST");
  std::optional<std::string> body = read_body(request);
  if (!body) return finish(request, 400, "text/plain", {}, "the request body could not be read");

  // The dispatcher hands over the outcome exactly once; the reference taken here goes with it
  // to the main thread, so the request is only ever released there.
  WebKitURISchemeRequest* held = retain(request).release();
  host.dispatcher.dispatch_detached(
      command, Caller{"main", true}, std::move(*body), std::move(headers),
      [held](CallOutcome outcome) {
        auto* answering =
            new Answering{GObjectPtr<WebKitURISchemeRequest>(held), std::move(outcome)};
        g_idle_add_full(G_PRIORITY_DEFAULT, answer_call, answering, nullptr);
      });
}

void on_app_request(WebKitURISchemeRequest* request, gpointer data) {
  guarded("serving a page", [&] {
    auto& host = *static_cast<WindowHost*>(data);
    std::string path = request_path(webkit_uri_scheme_request_get_uri(request), kOrigin);
    if (path.rfind("/ipc/", 0) == 0)
      return handle_ipc(host, request, percent_decode(path.substr(5)));
    HttpAnswer answer = serve_asset(host.store, host.record.production_policy, path, kOrigin);
    answer.headers.erase("Access-Control-Allow-Origin");
    finish(request, answer.status, answer.content_type, answer.headers, answer.body);
  });
}

// The main frame stays on the program's own pages; a link elsewhere that the user clicked
// opens in the system browser, and a dropped file is never navigated to.
gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) {
  return guarded("a navigation", [&]() -> gboolean {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
      return FALSE;
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    Navigation navigation = navigation_for(uri, kOrigin);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && navigation == Navigation::load) {
      webkit_policy_decision_use(decision);
      return TRUE;
    }
    webkit_policy_decision_ignore(decision);
    if (navigation == Navigation::system_browser &&
        webkit_navigation_action_is_user_gesture(action)) {
      GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
      gtk_show_uri_on_window(GTK_WINDOW(toplevel), uri.c_str(), GDK_CURRENT_TIME, nullptr);
    }
    return TRUE;
  });
}

gboolean close_window(gpointer window) {
  close_owned_windows(GTK_WINDOW(window));
  gtk_window_close(GTK_WINDOW(window));
  return G_SOURCE_CONTINUE;
}

// The restored size, made to fit a smaller screen's work area: without a window manager to
// maximize it (or on a small laptop screen) the window must not hang off the screen's edges.
std::pair<int, int> restored_size(const config::WindowRecord& spec) {
  int width = spec.width, height = spec.height;
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
  if (monitor == nullptr && display) monitor = gdk_display_get_monitor(display, 0);
  if (monitor != nullptr) {
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    width = std::min(width, area.width);
    height = std::min(height, area.height);
  }
  return {width, height};
}

GdkPixbuf* icon_pixbuf(const config::WindowIcon& icon) {
  return gdk_pixbuf_new_from_data(icon.data(), GDK_COLORSPACE_RGB, TRUE, 8, config::kIconSize,
                                  config::kIconSize, config::kIconSize * 4, nullptr, nullptr);
}

WebKitWebContext* make_context(WindowHost& host) {
  std::string data = (web_view_data_folder() / "data").string();
  std::string cache = (web_view_data_folder() / "cache").string();
  auto manager = adopt(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager.get());
  webkit_web_context_register_uri_scheme(context, kScheme, on_app_request, &host, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  // The pages speak South African English whatever the machine's locale: date fields show and
  // take dates in its order (2026/03/15), as the pages print money the South African way.
  const char* const languages[] = {"en-ZA", nullptr};
  webkit_web_context_set_preferred_languages(context, languages);
  return context;
}

// WebKit changes the view's tooltip only when the pointer moves, so a press that opened a dialog
// over the pressed button, or an editor in place of a name, left the button's tooltip showing
// over what now covers it. After a press no tooltip shows until the pointer moves again, and the
// move lets WebKit find what lies under the pointer now.
struct TooltipGate {
  bool pressed = false;
};

gboolean on_view_press(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<TooltipGate*>(data)->pressed = true;
  return FALSE;
}

gboolean on_view_motion(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<TooltipGate*>(data)->pressed = false;
  return FALSE;
}

gboolean on_query_tooltip(GtkWidget* view, gint, gint, gboolean, GtkTooltip*, gpointer data) {
  if (static_cast<TooltipGate*>(data)->pressed)
    g_signal_stop_emission_by_name(view, "query-tooltip");
  return FALSE;
}

void gate_tooltips(GtkWidget* view, TooltipGate& gate) {
  g_signal_connect(view, "button-press-event", G_CALLBACK(on_view_press), &gate);
  g_signal_connect(view, "motion-notify-event", G_CALLBACK(on_view_motion), &gate);
  g_signal_connect(view, "query-tooltip", G_CALLBACK(on_query_tooltip), &gate);
}

}  // namespace

void run_main_window(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                     const EmbeddedStore& store) {
  WindowHost host{record, dispatcher, store};
  const config::WindowRecord& spec = record.windows.front();
  auto context = adopt(make_context(host));

  // The pages are dark, and so are the window's own GTK parts: a select's list, the tooltips,
  // the file and message dialogs.
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), spec.title.c_str());
  auto [width, height] = restored_size(spec);
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  if (spec.centred) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  auto icon = adopt(icon_pixbuf(record.window_icon));
  gtk_window_set_icon(GTK_WINDOW(window), icon.get());
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  adopt_main_window(GTK_WINDOW(window));
  watch_fullscreen(GTK_WINDOW(window));
  // A session that ends, or a terminal's interrupt, closes the window as its close button
  // would, so the process ends the same way.
  for (int signal : {SIGTERM, SIGINT}) g_unix_signal_add(signal, close_window, window);

  GtkWidget* view = webkit_web_view_new_with_context(context.get());
  WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  TooltipGate tooltips;
  gate_tooltips(view, tooltips);
  keep_input_in_order(WEBKIT_WEB_VIEW(view));
  keep_focus_through_own_popups(window, view);
  gtk_container_add(GTK_CONTAINER(window), view);

  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), (std::string(kOrigin) + "/").c_str());
  if (spec.maximized) gtk_window_maximize(GTK_WINDOW(window));
  gtk_widget_show_all(window);
  gtk_main();
  finish_posted_work();
}

}  // namespace quor::gtk
