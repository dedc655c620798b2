#pragma once

#include "core/sqlite/query.h"
#include "core/store/commands_test_fixture.h"

#include <optional>
#include <string>

namespace quor::testing {

// A command set of the dashboard on a fresh database, with rows put in as stored.
template <auto... adders>
class DashboardCommandsTest : public DataCommandsTest<adders...> {
 protected:
  // A transaction; `amount` signed as stored.
  void row(const std::string& date, const std::string& description, double amount,
           const std::string& type, const std::optional<std::string>& pair = std::nullopt) {
    sql("INSERT INTO transactions (date, description, amount, type, account_id, transfer_pair_id)"
        " VALUES (?, ?, ?, ?, 1, ?)",
        {date, description, amount, type, nullable(pair)});
  }

  // A recurring item; `amount` as entered, `frequency` as stored.
  void item(const std::string& description, double amount, const std::string& type,
            const std::string& frequency, const std::string& next_due_date, bool active = true,
            const std::optional<std::int64_t>& card = std::nullopt) {
    sql("INSERT INTO recurring_transactions (description, amount, type, frequency, next_due_date,"
        " active, account_id) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {description, amount, type, frequency, next_due_date, std::int64_t{active ? 1 : 0},
         nullable(card)});
  }

 private:
  void sql(const std::string& statement, const std::vector<SqlValue>& values) {
    this->store.database().write([&](Connection& db) { execute(db, statement, values); });
  }
};

}  // namespace quor::testing
