/*
 * Answers the pages' two path commands: one returns the application-data folder, the other checks
 * a JSON list of texts and hands it to join_paths. Bad arguments and a folder that cannot be found
 * are thrown as errors, not returned.
 */
#include "host/path/path_commands.h"

#include "core/platform/app_paths.h"

namespace quor {

std::string join_paths(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (out.empty()) {
      out = part;
      continue;
    }
    // Later parts lose their leading slashes, so "/a/" and "/b/" give "/a/b"; one made of slashes
    // alone adds nothing.
    size_t start = part.find_first_not_of('/');
    if (start == std::string::npos) continue;
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    // The root already ends in the separator: "/" and "b" give "/b", not "//b".
    if (out != "/") out += '/';
    out.append(part, start);
  }
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

CommandSet path_commands() {
  CommandSet set("path");
  set.add("resolve_directory", Access::read, [](const Invocation& call) -> Answer {
    int directory = call.args.required<int>("directory");
    if (directory != kAppDataBaseDir)
      throw call.args.invalid("directory",
                              "no base folder " + std::to_string(directory) + " on this system");
    try {
      return Json(app_data_folder().string());
    } catch (const std::exception&) {
      throw CommandError("unknown path");
    }
  });
  set.add("join", Access::read, [](const Invocation& call) -> Answer {
    Json list = call.args.required<Json>("paths");
    std::vector<std::string> parts;
    if (list.is_array())
      for (const Json& part : list)
        if (part.is_string()) parts.push_back(part.get<std::string>());
    // Items that are not texts were left out above, so a smaller count reveals them.
    if (!list.is_array() || parts.size() != list.size())
      throw call.args.invalid("paths", "expected a list of texts");
    return Json(join_paths(parts));
  });
  return set;
}

}  // namespace quor
