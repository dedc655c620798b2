#pragma once

namespace quor {

// Starts the program as its command line asks and returns the process's exit status: 0 after
// the window closes or the loopback server stops, 101 after a start-up failure, 2 for a
// command line it does not understand or --test-hooks without QUOR_TEST_HOOKS=1 beside it.
int run_application(int argc, char** argv);

}  // namespace quor
