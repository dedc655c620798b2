/*
 * Runs the pool against a real SQLite file in a temporary folder, because reuse and rollback show
 * only in the state of a connection. A TEMP table made through one lease and looked for through
 * the next tells whether both got the same connection. Limits are cut to zero or a few
 * milliseconds where a test needs expiry or a timeout, so none has to sleep.
 */
#include "host/sql/connection_pool.h"

#include "core/sqlite/json_values.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>

namespace quor {
namespace {

std::string failure_of(ConnectionPool& pool) {
  try {
    // The lease is a discarded temporary, so on success the connection goes back at the end of
    // this statement.
    pool.acquire();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no failure";
}

// A TEMP table lives only as long as its connection, so it tells whether a lease got the
// same connection back or a new one.
bool marked(Connection& connection) {
  return !select_json(connection, "SELECT name FROM temp.sqlite_master", Json::array()).empty();
}
void mark(Connection& connection) {
  connection.exec("CREATE TEMP TABLE marker (x)");
}

struct PoolTest : ::testing::Test {
  testing::TempDir dir;
  std::filesystem::path file = dir.path() / "pool.db";
};

TEST_F(PoolTest, CreatesTheFileAtOnce) {
  ConnectionPool pool(file);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(pool.open_connections(), 1u);
}

TEST_F(PoolTest, AtMostTheLimitThenTheWaitTimesOut) {
  ConnectionPool pool(file,
                      {.max_connections = 2, .acquire_timeout = std::chrono::milliseconds(20)});
  // Both leases need names: a temporary would hand its connection back at once, and the third
  // acquire would succeed.
  auto first = pool.acquire();
  auto second = pool.acquire();
  EXPECT_EQ(failure_of(pool), "pool timed out while waiting for an open connection");
}

TEST_F(PoolTest, AWaitingCallGetsTheConnectionThatComesBack) {
  ConnectionPool pool(file, {.max_connections = 1, .acquire_timeout = std::chrono::minutes(5)});
  std::optional<ConnectionPool::Lease> held(pool.acquire());
  mark(**held);
  // The outcome is the same whether this thread waits first or starts after the reset: the single
  // marked connection is the one it gets.
  auto waiter = std::async(std::launch::async, [&] { return marked(*pool.acquire()); });
  held.reset();
  EXPECT_TRUE(waiter.get());
}

TEST_F(PoolTest, ReusesAnIdleConnectionUntilItExpires) {
  struct Case {
    const char* rule;
    PoolLimits limits;
    bool reused;
  };
  const Case cases[] = {
      {"fresh", {}, true},
      {"idle too long", {.idle_timeout = std::chrono::milliseconds(0)}, false},
      {"too old", {.max_lifetime = std::chrono::milliseconds(0)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    ConnectionPool pool(file, c.limits);
    mark(*pool.acquire());
    // With a zero limit even an age of 0 counts as expired (0 >= 0), so the marked connection is
    // closed and a new one is opened.
    EXPECT_EQ(marked(*pool.acquire()), c.reused);
  }
}

TEST_F(PoolTest, ClosedPoolRefusesAndClosesItsConnections) {
  ConnectionPool pool(file);
  { auto lease = pool.acquire(); }
  // The lease above must have ended by now, since close() waits until no connection is open.
  pool.close();
  EXPECT_EQ(pool.open_connections(), 0u);
  EXPECT_EQ(failure_of(pool), "attempted to acquire a connection on a closed pool");
}

TEST_F(PoolTest, ATransactionLeftOpenIsRolledBackWhenTheLeaseEnds) {
  ConnectionPool pool(file);
  execute(*pool.acquire(), "CREATE TABLE t (v)");
  {
    auto lease = pool.acquire();
    lease->exec("BEGIN IMMEDIATE");
    execute(*lease, "INSERT INTO t VALUES (1)");
  }
  auto lease = pool.acquire();
  EXPECT_FALSE(lease->in_transaction());
  EXPECT_EQ(select_value(*lease, "SELECT COUNT(*) FROM t"), SqlValue(std::int64_t{0}));
}

}  // namespace
}  // namespace quor
