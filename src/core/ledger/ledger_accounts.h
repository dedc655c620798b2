#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/references.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// One card (`accounts` row) with every column. A missing optional value is nullopt;
// `loyalty_points` reads 0 and `segment` "personal" should they be missing. `version` moves on
// with every change of the row (record_versions.h).
struct Account {
  std::int64_t id = 0;
  std::string name;
  std::string type;
  std::string color;
  double starting_balance = 0;
  std::optional<double> interest_rate;
  std::string interest_type;
  std::string compound_frequency;
  std::optional<double> credit_monthly_payment;
  std::optional<std::string> purpose;
  std::optional<double> overdraft_limit;
  std::optional<double> credit_limit;
  std::optional<double> min_payment_amount;
  std::optional<std::string> min_payment_due_date;
  std::optional<double> spending_limit;
  std::optional<std::string> created_at;
  std::optional<std::string> card_expiry_date;
  bool hidden = false;
  std::optional<std::string> loyalty_program;
  double loyalty_points = 0;
  std::optional<std::string> points_expiry;
  double points_conversion_rate = 100;
  std::string segment = "personal";
  std::int64_t version = 1;
};

// A card with its balance: the starting balance plus every transaction on it (income,
// expenses and transfer legs alike), rounded to cents (round_cents). Always computed, never
// stored.
struct AccountWithBalance : Account {
  double balance = 0;
};

// What creating a card writes; the member initialisers are the defaults of an argument left out.
struct NewAccount {
  std::string name;
  std::string type;
  std::string color;
  double starting_balance = 0;
  std::optional<std::string> purpose;
  std::string segment = "personal";
};

struct AccountEdit {
  std::string name;
  std::string type;
  std::string color;
  std::optional<std::string> purpose;
  std::string segment = "personal";
};

struct LoyaltySettings {
  std::optional<std::string> program;
  double points = 0;
  std::optional<std::string> expiry;
  double conversion_rate = 100;
};

// Every card, oldest first (cards created in the same second in id order).
std::vector<Account> list_accounts(Connection& db);

// A card as a badge or a card choice shows it.
struct CardLabel {
  std::int64_t id = 0;
  std::string name;
  std::string color;
};

// list_accounts as labels.
std::vector<CardLabel> list_card_labels(Connection& db);
// The label of card `id` in `cards`; nullopt for none or a card that is not there.
std::optional<CardLabel> find_card_label(const std::vector<CardLabel>& cards,
                                         std::optional<std::int64_t> id);
// The same with balances, from the totals kept per card (see schema.h).
std::vector<AccountWithBalance> list_accounts_with_balances(Connection& db);
// One card with its balance, read from that card's rows alone; nullopt when there is no such
// card.
std::optional<AccountWithBalance> find_account_with_balance(Connection& db, std::int64_t id);

// Inserts a card; lastInsertId is its id. Throws "Starting balance must be a finite number", or
// the refusal of require_card_color (card_colors.h), as update_account and set_account_color do.
ExecuteResult create_account(Connection& db, const NewAccount& account);
// Rewrites name, type, colour, purpose and segment; the starting balance never changes.
ExecuteResult update_account(Connection& db, std::int64_t id, const AccountEdit& edit);

// The single-field setters write the values as given: nullopt clears a column. Numbers that
// are not finite are refused before anything is written.
ExecuteResult set_account_purpose(Connection& db, std::int64_t id,
                                  const std::optional<std::string>& purpose);
ExecuteResult set_account_color(Connection& db, std::int64_t id, const std::string& color);
ExecuteResult set_account_interest(Connection& db, std::int64_t id, std::optional<double> rate,
                                   const std::string& interest_type,
                                   const std::string& compound_frequency);
ExecuteResult set_account_credit_monthly_payment(Connection& db, std::int64_t id,
                                                 std::optional<double> amount);
ExecuteResult set_account_card_expiry(Connection& db, std::int64_t id,
                                      const std::optional<std::string>& date);
ExecuteResult set_account_overdraft_limit(Connection& db, std::int64_t id,
                                          std::optional<double> limit);
void set_account_credit_terms(Connection& db, std::int64_t id, std::optional<double> credit_limit,
                              std::optional<double> min_payment_amount,
                              const std::optional<std::string>& min_payment_due_date);
void set_account_spending_limit(Connection& db, std::int64_t id, std::optional<double> limit);
ExecuteResult set_account_hidden(Connection& db, std::int64_t id, bool hidden);
ExecuteResult set_account_loyalty(Connection& db, std::int64_t id, const LoyaltySettings& loyalty);

}  // namespace quor
