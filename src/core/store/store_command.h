#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

#include <functional>
#include <string>
#include <string_view>

namespace quor {

// The work of one call on the database's connection, with its arguments already read.
using StoreWork = std::function<Json(Connection&)>;

// Reads a call's arguments, refusing bad ones before the database is touched, and returns the
// work to run.
using StoreOperation = std::function<StoreWork(const Args&)>;

// A command of an area's set that runs on the store. `access` decides both how the command is
// marked and how it runs: a read alone on the connection, a write inside one transaction under
// the one-writer rule, rolled back when anything in it throws, also when its answer holds a
// figure too large to show (require_finite_answer): a change the user is told was refused is
// never stored. Every call first awaits the
// store's opening and, when that failed, is refused with the opening's failure text.
Command store_command(DataStore& store, std::string name, Access access, StoreOperation operation);

// Reads a call's JSON body as text (Command::reads_body); `call` holds no arguments, only the
// command's name for the refusals.
using BodyOperation = std::function<StoreWork(const Args& call, std::string_view body)>;

// The same, for a command that reads its body itself.
Command store_command_reading_body(DataStore& store, std::string name, Access access,
                                   BodyOperation operation);

}  // namespace quor
