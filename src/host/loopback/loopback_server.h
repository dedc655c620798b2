#pragma once

#include "config/application_record.h"
#include "host/dispatch/dispatcher.h"
#include "host/pages/embedded_store.h"

#include <string>

namespace quor {

// The window-less mode: the embedded pages and the dispatcher over HTTP on 127.0.0.1 only.
// Prints "QUOR listening on http://127.0.0.1:N/?token=T" once it listens (port 0 picks a free
// one), then serves until SIGINT or SIGTERM. It takes only the pages' own requests (admission.h):
// every IPC call must carry the token in X-Quor-Token, a foreign Host or Origin is refused, and
// a refused request's body is never read. Throws when the port cannot be bound.
void run_loopback(const config::ApplicationRecord& record, Dispatcher& dispatcher,
                  const EmbeddedStore& store, int port);

}  // namespace quor
