#pragma once

#include "core/command/command_set.h"
#include "host/dialog/dialog_backend.h"
#include "host/dispatch/permissions.h"

namespace quor {

// The "dialog" set: open, save and message over `backend`. Every path a dialog answers joins
// the file scope for the rest of the process: a picked or saved file as that exact file, a
// picked folder with its direct contents, or everything below it when the page asked for a
// recursive pick. A cancelled dialog answers null and adds nothing.
CommandSet dialog_commands(DialogBackend& backend, FileScope& scope);

}  // namespace quor
