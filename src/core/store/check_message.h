#pragma once

#include <optional>
#include <string>

namespace quor {

// What the save of a form answers: the message of the first check that stopped it, shown in the
// form as it is, or nullopt once it was written. A failure of the write itself is thrown, so a
// page can tell a form to correct from a save that went wrong.
using CheckMessage = std::optional<std::string>;

}  // namespace quor
