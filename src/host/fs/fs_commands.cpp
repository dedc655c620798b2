/*
 * Implements the page's file commands. Each one first turns the path it was given into a Target,
 * which refuses malformed, parent-climbing and out-of-scope paths, and only then touches the disk.
 * Most take the path from their JSON arguments; the write commands take path and options from
 * headers, which leaves the body free for the content. System failures become refusal texts that
 * show the path as the page named it.
 */
#include "host/fs/fs_commands.h"

#include "core/command/bounded_json.h"
#include "core/platform/file_io.h"
#include "host/dispatch/command_options.h"
#include "host/fs/path_text.h"

#include <stdexcept>

namespace quor {
namespace fs = std::filesystem;
namespace {

// A path that passed the checks: as the page named it (for the refusal texts and for
// remove), and with its symbolic links resolved, which is what the other commands touch.
struct Target {
  fs::path named;
  fs::path real;
  std::string shown() const { return named.string(); }
};

// The last check for both ways of passing a path. Relative and out-of-scope paths get the same
// text.
Target in_scope(const FileScope& scope, fs::path path) {
  if (!path.is_absolute() || !scope.allows(path))
    throw CommandError("forbidden path: " + path.string());
  // Worked out before path is moved into the result, which leaves it unusable.
  fs::path real = resolved(path);
  return {std::move(path), std::move(real)};
}

// Reads the path from the JSON arguments; bad text and parent components are reported as an
// invalid "path" argument, whereas a path outside the scope gets the bare text from in_scope.
Target argument_path(const FileScope& scope, const Args& args) {
  std::string text = args.required<std::string>("path");
  fs::path path;
  try {
    path = path_from_text(text);
  } catch (const std::invalid_argument& e) {
    throw args.invalid("path", e.what());
  }
  // Refused even when the path would end up inside the scope again, such as /app/a/../b.
  if (has_parent_component(path)) throw args.invalid("path", kTraversalText);
  return in_scope(scope, std::move(path));
}

// The write commands carry their path in a header, percent-encoded, and are refused with the
// bare texts.
Target header_path(const FileScope& scope, const Invocation& call) {
  auto header = call.headers.find("path");
  if (header == call.headers.end()) throw CommandError("missing file path");
  // Decoding comes before the checks, so an encoded %2E%2E is seen as the parent component it
  // stands for.
  std::optional<std::string> text = percent_decode_utf8(header->second);
  if (!text) throw CommandError("path is not a valid UTF-8");
  fs::path path;
  try {
    path = path_from_text(*text);
  } catch (const std::invalid_argument& e) {
    throw CommandError(e.what());
  }
  if (has_parent_component(path)) throw CommandError(kTraversalText);
  return in_scope(scope, std::move(path));
}

// Joins the texts as they are, so `what` must end in a space. It uses the error code's message,
// not what(), which may carry extra context.
CommandError failure(const char* what, const Target& target, const std::system_error& error) {
  return CommandError(std::string(what) + target.shown() +
                      " with error: " + error.code().message());
}

bool option_flag(const Args& args, const char* key) {
  return options_of(args).value_or<bool>(key, false);
}

// The body is the bytes themselves, or a JSON array of byte values.
Bytes body_bytes(const Invocation& call) {
  auto type = call.headers.find("content-type");
  // A prefix test, so a content type with parameters after it also counts as raw bytes.
  if (type != call.headers.end() && type->second.rfind("application/octet-stream", 0) == 0)
    return call.body;
  const Json& json = call.args.json();
  if (!json.is_array()) throw CommandError("unexpected invoke body");
  Bytes bytes;
  bytes.reserve(json.size());
  for (const Json& value : json) {
    // The type is tested first because reading a number out of another kind of value would throw a
    // different error. 0 and 255 pass; -1, 256 and 1.5 are refused.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 255)
      throw CommandError("unexpected invoke body");
    bytes.push_back(static_cast<unsigned char>(value.get<long long>()));
  }
  return bytes;
}

// The options header is JSON text; one that is absent or not a JSON object asks for nothing.
WriteOptions write_options(const Invocation& call) {
  WriteOptions options;
  auto header = call.headers.find("options");
  if (header == call.headers.end()) return options;
  Json json = parse_bounded_json(header->second);
  if (!json.is_object()) return options;
  // A value that is not a boolean counts as absent: {"append":"yes"} leaves append at false.
  auto flag = [&](const char* key, bool fallback) {
    auto it = json.find(key);
    return it != json.end() && it->is_boolean() ? it->get<bool>() : fallback;
  };
  options.append = flag("append", false);
  // The one flag that is on unless the page turns it off, so a plain write makes a missing file.
  options.create = flag("create", true);
  options.create_new = flag("createNew", false);
  return options;
}

Answer read_file(const FileScope& scope, const Invocation& call) {
  Target target = argument_path(scope, call.args);
  try {
    return read_whole_file(target.real);
  } catch (const FileStepError& e) {
    // The step that failed picks the text: opening, or reading afterwards. Both read commands
    // share these texts.
    throw failure(e.step() == FileStep::open ? "failed to open file at path: "
                                             : "failed to read file as text at path: ",
                  target, e);
  }
}

Answer write_file(const FileScope& scope, const Invocation& call) {
  Target target = header_path(scope, call);
  // Converted before the file is opened, so a malformed body is refused with the file untouched.
  Bytes bytes = body_bytes(call);
  try {
    write_file_safely(target.real, bytes, write_options(call));
  } catch (const FileStepError& e) {
    throw failure(e.step() == FileStep::open ? "failed to open file at path: "
                                             : "failed to write bytes to file at path: ",
                  target, e);
  }
  return Json(nullptr);
}

Json stat_json(const FileStat& stat) {
  // A time that is not available becomes null, so the page can tell it from time 0.
  auto time = [](const std::optional<std::int64_t>& value) {
    return value ? Json(*value) : Json(nullptr);
  };
  return Json{{"isFile", stat.is_file},
              {"isDirectory", stat.is_directory},
              {"isSymlink", stat.is_symlink},
              {"size", stat.size},
              {"mtime", time(stat.mtime)},
              {"atime", time(stat.atime)},
              {"birthtime", time(stat.birthtime)},
              {"readonly", stat.readonly},
              {"fileAttributes", nullptr},
              {"dev", stat.dev},
              {"ino", stat.ino},
              {"mode", stat.mode},
              {"nlink", stat.nlink},
              {"uid", stat.uid},
              {"gid", stat.gid},
              {"rdev", stat.rdev},
              {"blksize", stat.blksize},
              {"blocks", stat.blocks}};
}

}  // namespace

// The handlers keep a reference to the scope, so it must outlive the returned set. In return, a
// file or folder picked later counts from the next call on.
CommandSet fs_commands(const FileScope& scope) {
  CommandSet set("fs");
  set.add("exists", Access::read, [&scope](const Invocation& call) -> Answer {
    Target target = argument_path(scope, call.args);
    std::error_code ignored;
    // The error_code form does not throw: a path that cannot be examined is answered as false.
    return Json(fs::exists(target.real, ignored));
  });
  set.add("mkdir", Access::write, [&scope](const Invocation& call) -> Answer {
    Target target = argument_path(scope, call.args);
    try {
      make_directory(target.real, option_flag(call.args, "recursive"));
    } catch (const std::system_error& e) {
      throw failure("failed to create directory at path: ", target, e);
    }
    return Json(nullptr);
  });
  set.add("stat", Access::read, [&scope](const Invocation& call) -> Answer {
    Target target = argument_path(scope, call.args);
    try {
      return stat_json(stat_following_links(target.real));
    } catch (const std::system_error& e) {
      throw failure("failed to get metadata of path: ", target, e);
    }
  });
  set.add("remove", Access::write, [&scope](const Invocation& call) -> Answer {
    Target target = argument_path(scope, call.args);
    try {
      // Uses the path as named so that removing a symbolic link removes the link, not what it
      // points to. The scope check still judged the target, so a link leading outside is refused.
      remove_path(target.named, option_flag(call.args, "recursive"));
    } catch (const std::system_error& e) {
      throw failure("failed to remove path: ", target, e);
    }
    return Json(nullptr);
  });
  // Text is decoded by the page, so the text commands move the same bytes as the others.
  for (const char* name : {"read_file", "read_text_file"})
    set.add(name, Access::read,
            [&scope](const Invocation& call) -> Answer { return read_file(scope, call); });
  for (const char* name : {"write_file", "write_text_file"})
    set.add(name, Access::write,
            [&scope](const Invocation& call) -> Answer { return write_file(scope, call); });
  return set;
}

}  // namespace quor
