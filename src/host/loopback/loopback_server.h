#pragma once

#include "config/application_record.h"
#include "host/dispatch/dispatcher.h"
#include "host/pages/embedded_store.h"

#include <string>

namespace quor {

// The window-less mode: the embedded pages and the dispatcher over HTTP on 127.0.0.1 only.
// Prints "QUOR listening on http://127.0.0.1:N/?token=T" once it listens (port 0 picks a free
// one), then serves until SIGINT or SIGTERM. Every IPC call must carry the token in
// X-Quor-Token; a foreign Host or Origin is refused. Throws when the port cannot be bound.
void run_loopback(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                  const EmbeddedStore& store, int port);

// Equal length and equal bytes, in time that does not depend on where they differ.
bool same_token(const std::string& given, const std::string& expected);

// A fresh token of 32 hex digits from the system's cryptographic source.
std::string new_token();

}  // namespace quor
