#include "host/gtk/dialog_gtk.h"

#include "host/gtk/callback_guard.h"
#include "host/gtk/main_window.h"

#include <gtk/gtk.h>

namespace quor::gtk {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// What a dialog on screen answers to. It lives as data of the dialog object and goes with it;
// a dialog destroyed before it answered (window "main" closed under it) answers "cancelled",
// so the waiting thread never waits for ever.
template <class T>
struct Session {
  std::shared_ptr<Reply<T>> reply;
  std::vector<FileFilter> filters;
};

template <class T>
void on_destroy(GtkWidget*, gpointer data) {
  guarded("closing a dialog", [&] { static_cast<Session<T>*>(data)->reply->set(T{}); });
}

template <class T>
void present(GtkWidget* dialog, Session<T> session, GCallback on_response) {
  auto* kept = new Session<T>(std::move(session));
  g_object_set_data_full(G_OBJECT(dialog), "quor-session", kept,
                         [](gpointer data) { delete static_cast<Session<T>*>(data); });
  g_signal_connect(dialog, "response", on_response, kept);
  g_signal_connect(dialog, "destroy", G_CALLBACK(on_destroy<T>), kept);
  gtk_window_present(GTK_WINDOW(dialog));
}

std::string ascii_lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// GTK's patterns match case-sensitively; a file type matches its extensions in any case, as
// the pages' users expect from "CSV" and "csv" alike.
struct Suffixes {
  std::vector<std::string> lower;
  bool any = false;
};

gboolean matches_suffix(const GtkFileFilterInfo* info, gpointer data) {
  const auto& suffixes = *static_cast<const Suffixes*>(data);
  if (suffixes.any) return TRUE;
  if (info->display_name == nullptr) return FALSE;
  std::string name = ascii_lower(info->display_name);
  for (const std::string& suffix : suffixes.lower)
    if (name.size() > suffix.size() && name.ends_with(suffix)) return TRUE;
  return FALSE;
}

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& filter : filters) {
    auto* suffixes = new Suffixes;
    for (const std::string& extension : filter.extensions) {
      if (extension == "*") suffixes->any = true;
      suffixes->lower.push_back("." + ascii_lower(extension));
    }
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    gtk_file_filter_add_custom(gtk_filter, GTK_FILE_FILTER_DISPLAY_NAME, matches_suffix, suffixes,
                               [](gpointer data) { delete static_cast<Suffixes*>(data); });
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // the first one added is selected
  }
}

// The user's documents folder, else the home folder: where a dialog starts without a default
// path. Left to itself, GTK starts in the folder the program was started from (the checkout,
// under scripts/run.sh).
fs::path user_start_folder() {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  std::error_code ignored;
  if (documents != nullptr && fs::is_directory(documents, ignored)) return documents;
  return g_get_home_dir();
}

// Starts in the default path: a folder is opened, an existing file selected (open), a file
// name proposed in its folder (save); without a folder of its own, in the user's start folder.
void start_in(GtkFileChooser* chooser, const std::optional<fs::path>& path, bool saving) {
  gtk_file_chooser_set_current_folder(chooser, user_start_folder().c_str());
  if (!path) return;
  std::error_code ignored;
  if (fs::is_directory(*path, ignored)) {
    gtk_file_chooser_set_current_folder(chooser, path->c_str());
    return;
  }
  if (!saving && fs::exists(*path, ignored)) {
    gtk_file_chooser_set_filename(chooser, path->c_str());
    return;
  }
  if (path->has_parent_path() && fs::is_directory(path->parent_path(), ignored))
    gtk_file_chooser_set_current_folder(chooser, path->parent_path().c_str());
  if (saving && path->has_filename())
    gtk_file_chooser_set_current_name(chooser, path->filename().c_str());
}

GtkWidget* file_chooser(const std::string& title, GtkFileChooserAction action, const char* accept,
                        std::optional<bool> can_create_directories) {
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new(title.c_str(), main_window(), action, "_Cancel",
                                  GTK_RESPONSE_CANCEL, accept, GTK_RESPONSE_ACCEPT, nullptr);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
  if (can_create_directories)
    gtk_file_chooser_set_create_folders(GTK_FILE_CHOOSER(dialog), *can_create_directories);
  return dialog;
}

Paths chosen_paths(GtkFileChooser* chooser) {
  Paths paths;
  GSList* names = gtk_file_chooser_get_filenames(chooser);
  for (GSList* item = names; item != nullptr; item = item->next)
    paths.emplace_back(static_cast<const char*>(item->data));
  g_slist_free_full(names, g_free);
  return paths;
}

using OpenSession = Session<std::optional<Paths>>;
using SaveSession = Session<std::optional<fs::path>>;
using MessageSession = Session<std::optional<size_t>>;

void on_open_response(GtkDialog* dialog, gint response, gpointer data) {
  guarded("an open dialog", [&] {
    std::optional<Paths> picked;
    if (response == GTK_RESPONSE_ACCEPT) picked = chosen_paths(GTK_FILE_CHOOSER(dialog));
    static_cast<OpenSession*>(data)->reply->set(std::move(picked));
    gtk_widget_destroy(GTK_WIDGET(dialog));
  });
}

struct Overwrite {
  GtkWidget* chooser;
  fs::path chosen;
  std::shared_ptr<Reply<std::optional<fs::path>>> reply;
};

void on_overwrite_response(GtkDialog* box, gint response, gpointer data) {
  guarded("a replace question", [&] {
    auto& question = *static_cast<Overwrite*>(data);
    GtkWidget* chooser = question.chooser;
    if (response == GTK_RESPONSE_ACCEPT) question.reply->set(question.chosen);
    // Destroying the box frees `question`; nothing of it is used after this line.
    gtk_widget_destroy(GTK_WIDGET(box));
    if (response == GTK_RESPONSE_ACCEPT) gtk_widget_destroy(chooser);
  });
}

// The default extension is added after the user typed the name, so the chooser's own
// question about replacing a file would ask about the wrong name: this one asks about the
// file that will really be written. Declining keeps the chooser open.
void confirm_overwrite(GtkWidget* chooser, const fs::path& chosen, const SaveSession& session) {
  GtkWidget* box = gtk_message_dialog_new(
      GTK_WINDOW(chooser), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
      "A file named \u201c%s\u201d already exists. Do you want to replace it?",
      chosen.filename().c_str());
  gtk_message_dialog_format_secondary_text(
      GTK_MESSAGE_DIALOG(box),
      "The file already exists in \u201c%s\u201d. Replacing it will overwrite its contents.",
      chosen.parent_path().filename().c_str());
  gtk_window_set_title(GTK_WINDOW(box), "Replace File");
  gtk_dialog_add_buttons(GTK_DIALOG(box), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace",
                         GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
  g_signal_connect_data(
      box, "response", G_CALLBACK(on_overwrite_response),
      new Overwrite{chooser, chosen, session.reply},
      [](gpointer data, GClosure*) { delete static_cast<Overwrite*>(data); }, GConnectFlags(0));
  gtk_window_present(GTK_WINDOW(box));
}

void on_save_response(GtkDialog* dialog, gint response, gpointer data) {
  guarded("a save dialog", [&] {
    auto& session = *static_cast<SaveSession*>(data);
    if (response != GTK_RESPONSE_ACCEPT) {
      session.reply->set(std::nullopt);
      gtk_widget_destroy(GTK_WIDGET(dialog));
      return;
    }
    char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (name == nullptr) return;  // nothing usable was typed: the chooser stays open
    fs::path chosen = with_default_extension(fs::path(name), session.filters);
    g_free(name);
    std::error_code ignored;
    if (fs::exists(chosen, ignored)) return confirm_overwrite(GTK_WIDGET(dialog), chosen, session);
    session.reply->set(chosen);
    gtk_widget_destroy(GTK_WIDGET(dialog));
  });
}

void on_message_response(GtkDialog* box, gint response, gpointer data) {
  guarded("a message box", [&] {
    std::optional<size_t> pressed;
    if (response >= 0) pressed = static_cast<size_t>(response);
    static_cast<MessageSession*>(data)->reply->set(pressed);
    gtk_widget_destroy(GTK_WIDGET(box));
  });
}

// Button labels are mnemonic texts; a label's own underscores must show as written.
std::string literal_label(const std::string& label) {
  std::string out;
  for (char c : label) out += c == '_' ? std::string("__") : std::string(1, c);
  return out;
}

GtkMessageType message_type(MessageKind kind) {
  switch (kind) {
    case MessageKind::warning:
      return GTK_MESSAGE_WARNING;
    case MessageKind::error:
      return GTK_MESSAGE_ERROR;
    case MessageKind::info:
      break;
  }
  return GTK_MESSAGE_INFO;
}

void show_open(const OpenRequest& request, std::shared_ptr<Reply<std::optional<Paths>>> reply) {
  std::string title = request.title.value_or(request.directory ? "Open Folder" : "Open File");
  GtkWidget* dialog = file_chooser(
      title,
      request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN,
      "_Open", request.can_create_directories);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser, request.multiple);
  if (!request.directory) add_filters(chooser, request.filters);
  start_in(chooser, request.default_path, false);
  present(dialog, OpenSession{std::move(reply), {}}, G_CALLBACK(on_open_response));
}

void show_save(const SaveRequest& request, std::shared_ptr<Reply<std::optional<fs::path>>> reply) {
  GtkWidget* dialog =
      file_chooser(request.title.value_or("Save File"), GTK_FILE_CHOOSER_ACTION_SAVE, "_Save",
                   request.can_create_directories);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  add_filters(chooser, request.filters);
  start_in(chooser, request.default_path, true);
  present(dialog, SaveSession{std::move(reply), request.filters}, G_CALLBACK(on_save_response));
}

void show_message(const MessageRequest& request, const std::string& title,
                  std::shared_ptr<Reply<std::optional<size_t>>> reply) {
  GtkWidget* box = gtk_message_dialog_new(
      main_window(), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      message_type(request.kind), GTK_BUTTONS_NONE, "%s", request.message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), title.c_str());
  for (size_t i = 0; i < request.buttons.size(); ++i)
    gtk_dialog_add_button(GTK_DIALOG(box), literal_label(request.buttons[i].label).c_str(),
                          static_cast<gint>(i));
  gtk_dialog_set_default_response(GTK_DIALOG(box), 0);
  present(box, MessageSession{std::move(reply), {}}, G_CALLBACK(on_message_response));
}

}  // namespace

std::optional<Paths> GtkDialogs::open(const OpenRequest& request) {
  return wait_on_main<std::optional<Paths>>(
      [&request](auto reply) { show_open(request, std::move(reply)); });
}

std::optional<fs::path> GtkDialogs::save(const SaveRequest& request) {
  return wait_on_main<std::optional<fs::path>>(
      [&request](auto reply) { show_save(request, std::move(reply)); });
}

std::optional<size_t> GtkDialogs::message(const MessageRequest& request) {
  std::string title = request.title.value_or(default_title_);
  return wait_on_main<std::optional<size_t>>(
      [&request, &title](auto reply) { show_message(request, title, std::move(reply)); });
}

}  // namespace quor::gtk
