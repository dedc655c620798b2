#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// A deposit into a tax-free savings account.
struct TfsaContribution {
  std::int64_t id = 0;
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

void delete_tfsa_contribution(Connection& connection, std::int64_t id);
void delete_all_tfsa_contributions(Connection& connection);

}  // namespace quor
