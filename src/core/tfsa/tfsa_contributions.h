#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// A deposit into a tax-free savings account.
struct TfsaContribution {
  std::int64_t id = 0;
  std::int64_t version = 1;
  std::string date;
  double amount = 0;
  std::optional<std::string> description;
  std::optional<std::int64_t> account_id;
  std::optional<std::string> created_at;
};

// Latest date first; of one date, the last added first.
std::vector<TfsaContribution> list_tfsa_contributions(Connection& connection);
void add_tfsa_contribution(Connection& connection, const std::string& date, double amount,
                           const std::optional<std::string>& description,
                           std::optional<std::int64_t> account_id);
// The page's "Log Contribution" form: the fields as typed.
struct ContributionForm {
  std::string date;
  std::string amount;
  std::string description;
  std::optional<std::int64_t> account_id;
};

// The amount stored, or the first failing check's message with nothing stored.
struct LoggedContribution {
  std::optional<std::string> check_message;
  std::optional<double> amount;
};

// Checks the amount ("Enter a valid contribution amount": a number above 0 is needed) and then
// the date ("Enter a valid contribution date": a day that exists, written YYYY-MM-DD), and
// stores the contribution with its description as typed.
LoggedContribution log_tfsa_contribution(Connection& connection, const ContributionForm& form);

// The contribution as its page showed it: refused when it is gone or was changed since
// (record_versions.h).
void delete_tfsa_contribution(Connection& connection, const ShownRecord& shown);
// Every contribution, when `shown` is every one there is, each as its page showed it; refused
// (nothing deleted) when one is gone or was changed, or one was added since.
void delete_all_tfsa_contributions(Connection& connection, const std::vector<ShownRecord>& shown);

}  // namespace quor
