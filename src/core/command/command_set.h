#pragma once

#include "core/command/args.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quor {

using Bytes = std::vector<unsigned char>;

// One call as it reaches a command: the JSON arguments, or for the raw-body commands the body
// and the request headers (lower-case names).
struct Invocation {
  Args args;
  Bytes body;
  std::map<std::string, std::string> headers;
};

// What a command answers: a JSON value, or raw bytes (file reads).
using Answer = std::variant<Json, Bytes>;

enum class Access { read, write };

struct Command {
  std::string name;
  Access access = Access::read;
  std::function<Answer(const Invocation&)> run;
  // The command reads its JSON body itself: the dispatcher hands the text over unparsed in
  // Invocation::body, with no arguments. A body of thousands of rows is then read without a
  // tree of every value built first and taken apart again, most of the time of such a call.
  bool reads_body = false;
};

// The refusal of a command whose answer holds a number that is not finite (a balance or total
// that overflowed): every command of a set answers it rather than a null the page reads as 0.
inline constexpr const char* kFigureTooLarge =
    "A balance or total is too large to show: an amount beyond 1 000 000 000 000 is stored."
    " Correct or delete it.";

// Throws CommandError(kFigureTooLarge) when the answer holds a number that is not finite. A
// write calls it on its answer inside its transaction, so a change whose figures would be
// refused is not stored either.
void require_finite_answer(const Json& answer);

// A named set of commands, called from the pages as "plugin:<set>|<command>".
class CommandSet {
 public:
  explicit CommandSet(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Adds a command, which refuses with kFigureTooLarge an answer holding a number that is not
  // finite; throws std::logic_error when the name is taken.
  CommandSet& add(Command command);
  CommandSet& add(std::string name, Access access, std::function<Answer(const Invocation&)> run);

  const Command* find(const std::string& command) const;
  std::vector<std::string> names() const;

 private:
  std::string name_;
  std::map<std::string, Command> commands_;
};

// Every registered set, by name; registration refuses a second set of the same name.
class CommandRegistry {
 public:
  void add(CommandSet set);
  const Command* find(const std::string& set, const std::string& command) const;
  const CommandSet* set(const std::string& name) const;

 private:
  std::map<std::string, CommandSet> sets_;
};

}  // namespace quor
