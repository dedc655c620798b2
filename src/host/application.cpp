/*
 * Turns a command line into a running program: it checks the switches, fills one registry with
 * command sets, joins it with a permission table in a dispatcher, and hands that to either the
 * loopback server or the main window. The long-lived objects made on the way are locals of
 * `start`, so the references passed between them hold until it returns. Both modes end by closing
 * the dispatcher before the SQL connections. An exception from `start` becomes a line on standard
 * error and exit status 101.
 */
#include "host/application.h"

#include "core/alerts/alerts_commands.h"
#include "core/assets/assets_page_commands.h"
#include "core/database/database.h"
#include "core/debts/debts_commands.h"
#include "core/goals/goals_page_commands.h"
#include "core/import/import_commands.h"
#include "core/journal/journal_page_commands.h"
#include "core/medical/medical_page_commands.h"
#include "core/pin/pin_commands.h"
#include "core/platform/app_paths.h"
#include "core/reports/reports_commands.h"
#include "core/tfsa/tfsa_page_commands.h"
#include "core/tools/tools_commands.h"
#include "host/app_commands.h"
#include "host/application_sets.h"
#include "host/attachments/attachments_commands.h"
#include "host/backup/backup_commands.h"
#include "host/dialog/dialog_commands.h"
#include "host/dialog/dialog_queue.h"
#include "host/dispatch/context_thread.h"
#include "host/dispatch/dispatcher.h"
#include "host/exchange_rates.h"
#include "host/fs/fs_commands.h"
#include "host/loopback/loopback_server.h"
#include "host/pages/embedded_store.h"
#include "host/path/path_commands.h"
#include "host/platform/network_watch.h"
#include "host/platform/platform.h"
#include "host/sql/sql_plugin.h"
#include "host/test_hooks/command_pipe.h"
#include "host/window/window_commands.h"

#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

struct Options {
  bool serve = false;
  int port = 1420;
  bool test_hooks = false;
};

// Empty means the command line is not understood: an unknown word, a --port with nothing after it,
// or a port refused below. A repeated switch is accepted, and the last port given wins.
std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--serve") {
      options.serve = true;
    } else if (arg == "--test-hooks") {
      options.test_hooks = true;
    } else if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      long port = std::strtol(argv[++i], &end, 10);
      // strtol leaves `end` at the first character it did not read, so "80x" is refused. A number
      // too large for a long is cut to the largest long, which the upper bound then refuses.
      if (*end != '\0' || port < 0 || port > 65535) return std::nullopt;
      options.port = static_cast<int>(port);
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// The loopback mode shows no window: full screen is a remembered flag, and dialogs either
// answer from the test queue (--test-hooks, which also grants the command that fills it) or
// are refused.
platform::WindowParts loopback_parts(bool test_hooks, CommandRegistry& registry,
                                     std::vector<std::string>& granted) {
  platform::WindowParts parts{std::make_unique<NoDialogs>(), std::make_unique<RememberedWindow>()};
  if (test_hooks) {
    auto queue = std::make_unique<DialogQueue>();
    // The commands are given a reference to the queue before it moves into `parts`. The move hands
    // over only the pointer, so the queue keeps its address and the reference stays good as long
    // as `parts` keeps it.
    registry.add(test_commands(*queue));
    granted.push_back(kQueueDialogAnswer);
    parts.dialogs = std::move(queue);
  }
  return parts;
}

int start(int argc, char** argv, const Options& options) {
  if (!options.serve) platform::prepare_web_view_environment();
  // A write past the file-size limit then fails with its error text instead of ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  CommandRegistry registry;
  // A page's SQL waits for the store's schema, as every other command does.
  SqlPlugin sql([] { data_store().database(); });
  registry.add(sql.commands());
  config::ApplicationRecord record = create_context_on_thread();
  // Without a display the program ends before it has touched the disk.
  if (!options.serve && !platform::open_display(argc, argv))
    throw std::runtime_error("cannot open the display");
  registry.add(app_commands(record));
  registry.add(data_commands(data_store()));
  registry.add(pin_commands());
  registry.add(alerts_commands());
  registry.add(journal_page_commands());
  registry.add(reports_commands());
  registry.add(tfsa_commands());
  registry.add(medical_commands());
  registry.add(debts_commands());
  registry.add(goals_commands());
  registry.add(assets_commands());
  registry.add(dashboard_commands(data_store()));
  sql.preload(record.sql_preload);
  start_database_bootstrap();
  ExchangeRates rates(record, options.test_hooks);
  // Declared after `rates`, which its callback refers to, so that on the way out the watch is
  // destroyed first.
  platform::NetworkWatch network([&rates](bool online) { rates.refresh.network_changed(online); });
  registry.add(finance_commands(data_store(), rates.client, rates.refresh));
  registry.add(tools_commands(data_store(), rates.client));

  FileScope scope(app_data_folder());
  // A copy, because loopback_parts may add a grant to it. The permission table is therefore built
  // from it only after the window parts are chosen.
  std::vector<std::string> granted = record.granted_commands;
  platform::WindowParts parts = options.serve
                                    ? loopback_parts(options.test_hooks, registry, granted)
                                    : platform::window_parts(record);
  registry.add(fs_commands(scope));
  registry.add(dialog_commands(*parts.dialogs, scope));
  registry.add(attachments_commands(data_store(), scope));
  registry.add(backup_commands(data_store(), *parts.dialogs));
  // The import commands get the file scope only as a question, whether a path is allowed, and
  // cannot widen it through this callback.
  registry.add(import_commands(
      data_store(), [&scope](const std::filesystem::path& path) { return scope.allows(path); }));
  registry.add(path_commands());
  registry.add(window_commands(*parts.window));

  PermissionTable permissions(granted);
  Dispatcher dispatcher(permissions, registry);
  if (options.serve) {
    run_loopback(record, dispatcher, embedded_store(), options.port);
  } else {
    // The pipe exists only with the test hooks. It lives while the window runs and is destroyed at
    // the end of this block, before the dispatcher it calls is closed.
    std::optional<CommandPipe> pipe;
    if (options.test_hooks) pipe.emplace(dispatcher, STDIN_FILENO, stdout);
    platform::run_main_window(record, dispatcher, embedded_store());
  }
  // The dispatcher goes first, so that calls still running have ended before their SQL connections
  // are closed under them.
  dispatcher.close_and_wait();
  sql.close_all();
  return 0;
}

}  // namespace

int run_application(int argc, char** argv) {
  std::optional<Options> options = parse_options(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: quor [--serve [--port N]] [--test-hooks]\n");
    return 2;
  }
  // The hooks answer the dialogs from a queue that any page may fill and take calls on
  // standard input: a shortcut or a file association that adds the switch must not open them.
  const char* test_mode = std::getenv("QUOR_TEST_HOOKS");
  // The variable must be exactly "1". getenv gives null when it is unset, and that is tested first
  // because strcmp must not be given null.
  if (options->test_hooks && (test_mode == nullptr || std::strcmp(test_mode, "1") != 0)) {
    std::fprintf(stderr, "quor: --test-hooks is for the test suites and needs QUOR_TEST_HOOKS=1\n");
    return 2;
  }
  try {
    return start(argc, argv, *options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "QUOR could not start: %s\n", e.what());
    return 101;
  }
}

}  // namespace quor
