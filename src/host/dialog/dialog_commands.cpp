/*
 * Turns a page's JSON arguments into dialog requests, runs them on the backend and turns the
 * results back into JSON. The readers check and convert each argument before the backend is
 * called, so malformed arguments are refused without a dialog being asked for. Paths from open and
 * save go into the shared file scope before the page receives them, so a path it is handed is
 * already allowed. Message boxes touch no scope and answer with the pressed button's text.
 */
#include "host/dialog/dialog_commands.h"

#include "host/dispatch/command_options.h"

namespace quor {
namespace {

// An absent list means no filters. One malformed entry refuses the whole list, so the dialog is
// not asked with part of what the page sent.
std::vector<FileFilter> read_filters(const Args& options) {
  std::optional<Json> list = options.optional<Json>("filters");
  if (!list) return {};
  auto bad = [&] { return options.invalid("filters", "expected a list of {name, extensions}"); };
  if (!list->is_array()) throw bad();
  std::vector<FileFilter> filters;
  for (const Json& item : *list) {
    // The order of these checks matters: `item` is const, and reading a missing key from a const
    // Json is undefined, so `contains` has to come before each `[]`.
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
        !item.contains("extensions") || !item["extensions"].is_array())
      throw bad();
    FileFilter filter{item["name"].get<std::string>(), {}};
    for (const Json& extension : item["extensions"]) {
      if (!extension.is_string()) throw bad();
      filter.extensions.push_back(extension.get<std::string>());
    }
    filters.push_back(std::move(filter));
  }
  return filters;
}

std::optional<std::filesystem::path> read_default_path(const Args& options) {
  std::optional<std::string> text = options.optional<std::string>("defaultPath");
  if (!text) return std::nullopt;
  return std::filesystem::path(*text);
}

MessageKind read_kind(const Args& args) {
  std::string kind = args.value_or<std::string>("kind", "info");
  if (kind == "info") return MessageKind::info;
  if (kind == "warning") return MessageKind::warning;
  if (kind == "error") return MessageKind::error;
  throw args.invalid("kind", "expected \"info\", \"warning\" or \"error\", found \"" + kind + "\"");
}

// Label and answer differ here: the box shows "OK" but the page receives "Ok".
const MessageButton kOk{"OK", "Ok"}, kCancel{"Cancel", "Cancel"};

// A custom button shows its label and answers it.
std::vector<MessageButton> custom_buttons(const Args& args, const Json& labels, size_t count) {
  // A single button may come as a bare string, so "Got it" becomes ["Got it"]. With a count of 2
  // or 3 a bare string stays as it is and fails the array check.
  Json list = labels.is_string() && count == 1 ? Json::array({labels}) : labels;
  if (!list.is_array() || list.size() != count)
    throw args.invalid("buttons", "expected " + std::to_string(count) + " labels");
  std::vector<MessageButton> buttons;
  for (const Json& label : list) {
    if (!label.is_string()) throw args.invalid("buttons", "a button label must be text");
    buttons.push_back({label.get<std::string>(), label.get<std::string>()});
  }
  return buttons;
}

// Accepts a preset name or an object whose single key names a custom preset and holds its labels.
// Without `buttons` the box gets one OK button. The order of the returned list matters, because
// the backend answers with an index into it.
std::vector<MessageButton> read_buttons(const Args& args) {
  Json buttons = args.optional<Json>("buttons").value_or(Json("Ok"));
  if (buttons == "Ok") return {kOk};
  if (buttons == "OkCancel") return {kOk, kCancel};
  if (buttons == "YesNo") return yes_no_buttons();
  if (buttons == "YesNoCancel") {
    std::vector<MessageButton> three = yes_no_buttons();
    three.push_back(kCancel);
    return three;
  }
  if (buttons.is_object() && buttons.size() == 1) {
    const auto& [name, labels] = *buttons.items().begin();
    if (name == "OkCustom") return custom_buttons(args, labels, 1);
    if (name == "OkCancelCustom") return custom_buttons(args, labels, 2);
    if (name == "YesNoCancelCustom") return custom_buttons(args, labels, 3);
  }
  throw args.invalid("buttons", "unknown buttons " + buttons.dump());
}

Answer open(DialogBackend& backend, FileScope& scope, const Invocation& call) {
  Args options = options_of(call.args);
  OpenRequest request{options.optional<std::string>("title"),
                      read_filters(options),
                      options.value_or<bool>("multiple", false),
                      options.value_or<bool>("directory", false),
                      read_default_path(options),
                      options.optional<bool>("canCreateDirectories")};
  // Not part of the request: the dialog does not know of it, and it only decides how deep a picked
  // folder is allowed.
  bool recursive = options.value_or<bool>("recursive", false);
  std::optional<std::vector<std::filesystem::path>> picked = backend.open(request);
  // An empty pick counts as a cancel too, which also guarantees that `paths.front()` below has an
  // element.
  if (!picked || picked->empty()) return Json(nullptr);
  Json paths = Json::array();
  for (const std::filesystem::path& path : *picked) {
    if (request.directory)
      scope.allow_folder(path, recursive);
    else
      scope.allow_file(path);
    paths.push_back(path.string());
  }
  // With `multiple` set, even one picked file is answered as a one-element array; otherwise the
  // page gets a plain string.
  return request.multiple ? paths : paths.front();
}

Answer save(DialogBackend& backend, FileScope& scope, const Invocation& call) {
  Args options = options_of(call.args);
  SaveRequest request{options.optional<std::string>("title"), read_filters(options),
                      read_default_path(options), options.optional<bool>("canCreateDirectories")};
  std::optional<std::filesystem::path> chosen = backend.save(request);
  if (!chosen) return Json(nullptr);
  // This is the path after the default extension was added: for "march" completed to "march.quor",
  // only the latter is allowed.
  scope.allow_file(*chosen);
  return Json(chosen->string());
}

Answer message(DialogBackend& backend, const Invocation& call) {
  const Args& args = call.args;
  MessageRequest request{args.required<std::string>("message"), args.optional<std::string>("title"),
                         read_kind(args), read_buttons(args)};
  std::optional<size_t> pressed = backend.message(request);
  // A dismissed box answers "Cancel" even if it has no such button. An index past the list does
  // the same, which keeps the lookup below in range.
  if (!pressed || *pressed >= request.buttons.size()) return Json("Cancel");
  return Json(request.buttons[*pressed].answer);
}

}  // namespace

// The handlers hold `backend` and `scope` by reference, so both must outlive the returned set.
CommandSet dialog_commands(DialogBackend& backend, FileScope& scope) {
  CommandSet set("dialog");
  set.add("open", Access::read,
          [&backend, &scope](const Invocation& call) { return open(backend, scope, call); });
  set.add("save", Access::read,
          [&backend, &scope](const Invocation& call) { return save(backend, scope, call); });
  set.add("message", Access::read,
          [&backend](const Invocation& call) { return message(backend, call); });
  return set;
}

}  // namespace quor
