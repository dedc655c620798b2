#include "host/application.h"

#include "core/finance/finance_commands.h"
#include "core/platform/app_paths.h"
#include "host/app_commands.h"
#include "host/context_thread.h"
#include "host/dispatcher.h"
#include "host/embedded_store.h"
#include "host/loopback/loopback_server.h"
#include "host/platform.h"

#include <sqlite3.h>

#include <clocale>
#include <cstdio>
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
      if (*end != '\0' || port < 0 || port > 65535) return std::nullopt;
      options.port = static_cast<int>(port);
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Opens each preloaded database once, creating the application-data folder and the file, so
// that a folder or file that cannot be made stops the start-up before any window exists.
void preload(const std::vector<std::string>& connection_strings) {
  for (const std::string& connection : connection_strings) {
    std::string name = connection.substr(connection.find(':') + 1);
    std::string file = (ensure_app_data_folder() / name).string();
    sqlite3* db = nullptr;
    int status =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    if (status != SQLITE_OK) throw std::runtime_error("cannot open " + file + ": " + message);
  }
}

int start(int argc, char** argv, const Options& options) {
  CommandRegistry registry;
  config::ApplicationRecord record = create_context_on_thread();
  registry.add(app_commands(record));
  registry.add(finance_commands());
  preload(record.sql_preload);

  PermissionTable permissions(record.granted_commands);
  Dispatcher dispatcher(permissions, registry);
  if (options.serve) {
    run_loopback(record, dispatcher, embedded_store(), options.port);
  } else {
    if (!platform::open_display(argc, argv)) throw std::runtime_error("cannot open the display");
    platform::run_main_window(record, dispatcher, embedded_store());
  }
  dispatcher.close_and_wait();
  return 0;
}

}  // namespace

int run_application(int argc, char** argv) {
  std::optional<Options> options = parse_options(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: quor [--serve [--port N] [--test-hooks]]\n");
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
