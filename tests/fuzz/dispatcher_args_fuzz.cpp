// libFuzzer target: any bytes as the arguments of a page call, through the dispatcher to
// commands that read them the ways the real ones do (required and optional keys of each type,
// lists read in place, the whole object copied and answered). The first byte chooses how the
// bytes are sent: as they are, wrapped in many levels of nesting, or repeated into a large body,
// so depth and size reach past what libFuzzer's input length allows on its own.
#include "core/command/bounded_json.h"
#include "host/dispatch/dispatcher.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

quor::CommandSet demo_set() {
  using quor::Answer;
  using quor::Invocation;
  using quor::Json;
  quor::CommandSet set("demo");
  set.add("typed", quor::Access::read, [](const Invocation& call) -> Answer {
    Json out = Json::object();
    out["text"] = call.args.required<std::string>("text");
    out["count"] = call.args.value_or<std::int64_t>("count", 1);
    out["amount"] = call.args.optional<double>("amount").value_or(0);
    out["flag"] = call.args.value_or<bool>("flag", false);
    if (call.args.has("items")) out["items"] = call.args.required_json("items").size();
    return out;
  });
  set.add("keep", quor::Access::read,
          [](const Invocation& call) -> Answer { return call.args.json(); });
  set.add("bytes", quor::Access::write, [](const Invocation& call) -> Answer { return call.body; });
  return set;
}

const char* const kCommands[] = {"plugin:demo|typed", "plugin:demo|keep", "plugin:demo|bytes",
                                 "plugin:demo|none"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quor::PermissionTable permissions(
      {kCommands[0], kCommands[1], kCommands[2], kCommands[3]});
  static const quor::CommandRegistry registry = [] {
    quor::CommandRegistry made;
    made.add(demo_set());
    return made;
  }();
  static quor::Dispatcher dispatcher(permissions, registry);
  if (size == 0) return 0;

  // The first byte: the shape (its value modulo 3), the command (the next two choices) and how
  // deep or how large (the rest); its top bit sends the body as raw bytes.
  const unsigned mode = data[0];
  const unsigned amount = mode / 12;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string body;
  if (mode % 3 == 1) {
    // From no nesting to somewhat past the bound (336 levels).
    const std::size_t levels = amount * 16;
    body = "{\"x\":" + std::string(levels, '[') + text + std::string(levels, ']') + "}";
  } else if (mode % 3 == 2) {
    // Up to about 1 MB of the same bytes.
    const std::size_t copies = 1 + (amount + 1) * 48 * 1024 / (text.size() + 1);
    for (std::size_t i = 0; i < copies; ++i) body += text;
  } else {
    body = std::move(text);
  }

  const char* command = kCommands[(mode / 3) % 4];
  std::map<std::string, std::string> headers;
  if (mode & 0x80) headers["content-type"] = "application/octet-stream";
  quor::CallOutcome outcome = dispatcher.dispatch(command, {"main", true}, body, headers);
  require(outcome.status == 200 || outcome.status == 400);
  require(!outcome.body.empty() || outcome.status == 200);
  if (outcome.status == 400) {
    require(outcome.content_type == "text/plain; charset=utf-8");
  } else if (outcome.content_type == "application/json") {
    // An answer is JSON within the bound, as the page reads it.
    require(!quor::parse_bounded_json(outcome.body).is_discarded());
  }
  if (quor::nested_deeper_than(body, quor::kMaxJsonDepth) && !(mode & 0x80) &&
      std::string(command) != "plugin:demo|none")
    require(outcome.status == 400);
  return 0;
}
