/*
 * Reads and writes the rows of the accounts table. Reads share one column list and one row reader
 * that depend on each other's order, and the balance queries add a computed column after that
 * list. Writes check each text or amount against its column's rule before any SQL runs, and
 * updates then go through one helper that also notices a card that is gone. Balances are not
 * stored with the card: they are the starting balance plus its transactions, rounded to cents on
 * each read.
 */
#include "core/ledger/ledger_accounts.h"

#include "core/ledger/card_colors.h"
#include "core/money/cents.h"
#include "core/sqlite/column_reads.h"
#include "core/store/changed_rows.h"
#include "core/store/column_checks.h"

#include <algorithm>

namespace quor {
namespace {

// Named columns rather than *, so that a card reads the same whatever order an old file's
// migrations gave its columns.
const char* const kColumns[] = {"id",
                                "name",
                                "type",
                                "color",
                                "starting_balance",
                                "interest_rate",
                                "interest_type",
                                "compound_frequency",
                                "credit_monthly_payment",
                                "purpose",
                                "overdraft_limit",
                                "credit_limit",
                                "min_payment_amount",
                                "min_payment_due_date",
                                "spending_limit",
                                "created_at",
                                "card_expiry_date",
                                "hidden",
                                "loyalty_program",
                                "loyalty_points",
                                "points_expiry",
                                "points_conversion_rate",
                                "segment",
                                "version"};
// Also the index of the first column after the list: the 24 names take 0 to 23, so an extra
// expression in a query is read at 24.
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

// With the prefix "a." the list reads "a.id, a.name" and so on, for queries that give the table an
// alias.
std::string column_list(const std::string& prefix) {
  std::string list;
  for (const char* column : kColumns) list += (list.empty() ? "" : ", ") + prefix + column;
  return list;
}

// The numbers are positions in kColumns. A column added in the middle of that list shifts each
// later one, so a new name belongs at the end, with a matching line here.
Account read_account(const Statement& row) {
  Account a;
  a.id = row.column_integer(0);
  a.name = row.column_text(1);
  a.type = row.column_text(2);
  a.color = row.column_text(3);
  a.starting_balance = row.column_real(4);
  a.interest_rate = real_or_null(row, 5);
  a.interest_type = row.column_text(6);
  a.compound_frequency = row.column_text(7);
  a.credit_monthly_payment = real_or_null(row, 8);
  a.purpose = text_or_null(row, 9);
  a.overdraft_limit = real_or_null(row, 10);
  a.credit_limit = real_or_null(row, 11);
  a.min_payment_amount = real_or_null(row, 12);
  a.min_payment_due_date = text_or_null(row, 13);
  a.spending_limit = real_or_null(row, 14);
  a.created_at = text_or_null(row, 15);
  a.card_expiry_date = text_or_null(row, 16);
  a.hidden = flag(row, 17);
  a.loyalty_program = text_or_null(row, 18);
  // A missing number of points reads as 0 and a missing segment as "personal", while the optional
  // fields keep null apart from zero or an empty text.
  a.loyalty_points = real_or(row, 19, 0);
  a.points_expiry = text_or_null(row, 20);
  a.points_conversion_rate = row.column_real(21);
  a.segment = text_or(row, 22, "personal");
  a.version = row.column_integer(23);
  return a;
}

// The assignments are put into the SQL as they are, so callers must pass fixed text and give the
// data as values. There must be one value for each "?", in the same order; the id is added last
// for the WHERE clause. An update that changes no row is reported with kCardGone.
template <class... V>
ExecuteResult update_columns(Connection& db, std::int64_t id, const std::string& assignments,
                             V&&... values) {
  return require_changed(execute(db, "UPDATE accounts SET " + assignments + " WHERE id = ?",
                                 {std::forward<V>(values)..., id}),
                         kCardGone);
}

// The texts a card's form writes, the same for a new card and an edit.
template <class CardTexts>
void require_card_texts(const CardTexts& card) {
  // The first rule that fails throws, so the later texts are not looked at and the caller has
  // written nothing yet.
  require_stored(rule_of("accounts", "name"), card.name);
  require_stored(rule_of("accounts", "type"), card.type);
  require_stored(rule_of("accounts", "color"), card.color);
  require_stored(rule_of("accounts", "purpose"), card.purpose);
  require_stored(rule_of("accounts", "segment"), card.segment);
}

}  // namespace

// Cards created at the same time are ordered by id, which keeps the list stable between calls. The
// SQL text is built once, on the first call.
std::vector<Account> list_accounts(Connection& db) {
  static const std::string sql =
      "SELECT " + column_list("") + " FROM accounts ORDER BY created_at ASC, id ASC";
  std::vector<Account> accounts;
  for_each_row(db, sql, {}, [&](const Statement& row) { accounts.push_back(read_account(row)); });
  return accounts;
}

// Built on list_accounts, so the labels come in the same order as the cards.
std::vector<CardLabel> list_card_labels(Connection& db) {
  std::vector<CardLabel> cards;
  for (const Account& card : list_accounts(db)) cards.push_back({card.id, card.name, card.color});
  return cards;
}

// No id and an id that is not in the list both give an empty result, so a caller cannot tell them
// apart.
std::optional<CardLabel> find_card_label(const std::vector<CardLabel>& cards,
                                         std::optional<std::int64_t> id) {
  if (!id) return std::nullopt;
  auto found =
      std::find_if(cards.begin(), cards.end(), [&](const CardLabel& c) { return c.id == *id; });
  if (found == cards.end()) return std::nullopt;
  return *found;
}

// TOTAL gives 0.0 for a card without any totals, where SUM would give null and turn the whole
// balance into null. Such a card shows its starting balance.
std::vector<AccountWithBalance> list_accounts_with_balances(Connection& db) {
  // The sums kept per card in `transaction_totals`: a few cells per card and month instead of
  // every amount (176 ms for all cards at 1 000 000 transactions).
  static const std::string sql =
      "SELECT " + column_list("a.") +
      ", a.starting_balance + (SELECT TOTAL(amount_sum) FROM transaction_totals"
      " WHERE account_key = a.id) FROM accounts AS a ORDER BY a.created_at ASC, a.id ASC";
  std::vector<AccountWithBalance> accounts;
  for_each_row(db, sql, {}, [&](const Statement& row) {
    AccountWithBalance card{read_account(row)};
    // Sums of binary fractions leave small remainders, such as 0.1 + 0.2 giving
    // 0.30000000000000004; rounding to cents takes them away.
    card.balance = round_cents(row.column_real(kColumnCount));
    accounts.push_back(std::move(card));
  });
  return accounts;
}

// Adds up the card's own transactions instead of reading the kept totals. COALESCE turns the null
// sum of a card without transactions into 0, and an unknown id gives an empty result.
std::optional<AccountWithBalance> find_account_with_balance(Connection& db, std::int64_t id) {
  static const std::string sql =
      "SELECT " + column_list("a.") +
      ", a.starting_balance"
      " + (SELECT COALESCE(SUM(t.amount), 0) FROM transactions AS t WHERE t.account_id = a.id)"
      " FROM accounts AS a WHERE a.id = ?";
  std::optional<AccountWithBalance> found;
  for_each_row(db, sql, {id}, [&](const Statement& row) {
    found = AccountWithBalance{read_account(row)};
    found->balance = round_cents(row.column_real(kColumnCount));
  });
  return found;
}

// Only these six columns are given; the others take the table's defaults, and most have their own
// setter below. The checks come first, so a refused card leaves no row.
ExecuteResult create_account(Connection& db, const NewAccount& account) {
  require_stored(rule_of("accounts", "starting_balance"), account.starting_balance);
  require_card_texts(account);
  return execute(db,
                 "INSERT INTO accounts (name, type, color, starting_balance, purpose, segment)"
                 " VALUES (?, ?, ?, ?, ?, ?)",
                 {account.name, account.type, account.color, account.starting_balance,
                  nullable(account.purpose), account.segment});
}

// The five columns are replaced together, so an edit without a purpose clears the stored one. The
// starting balance is not among them and stays as it was.
ExecuteResult update_account(Connection& db, std::int64_t id, const AccountEdit& edit) {
  require_card_texts(edit);
  return update_columns(db, id, "name = ?, type = ?, color = ?, purpose = ?, segment = ?",
                        edit.name, edit.type, edit.color, nullable(edit.purpose), edit.segment);
}

// Without a purpose the column becomes null, which read_account gives back as an empty optional.
ExecuteResult set_account_purpose(Connection& db, std::int64_t id,
                                  const std::optional<std::string>& purpose) {
  require_stored(rule_of("accounts", "purpose"), purpose);
  return update_columns(db, id, "purpose = ?", nullable(purpose));
}

ExecuteResult set_account_color(Connection& db, std::int64_t id, const std::string& color) {
  require_stored(rule_of("accounts", "color"), color);
  return update_columns(db, id, "color = ?", color);
}

// All three values are checked before the single update, so a bad frequency cannot leave a new
// rate beside the old type.
ExecuteResult set_account_interest(Connection& db, std::int64_t id, std::optional<double> rate,
                                   const std::string& interest_type,
                                   const std::string& compound_frequency) {
  require_stored(rule_of("accounts", "interest_rate"), rate);
  require_stored(rule_of("accounts", "interest_type"), interest_type);
  require_stored(rule_of("accounts", "compound_frequency"), compound_frequency);
  return update_columns(db, id, "interest_rate = ?, interest_type = ?, compound_frequency = ?",
                        nullable(rate), interest_type, compound_frequency);
}

// No amount is stored as null, which stays distinct from a payment of 0 when the card is read
// back.
ExecuteResult set_account_credit_monthly_payment(Connection& db, std::int64_t id,
                                                 std::optional<double> amount) {
  require_stored(rule_of("accounts", "credit_monthly_payment"), amount);
  return update_columns(db, id, "credit_monthly_payment = ?", nullable(amount));
}

ExecuteResult set_account_card_expiry(Connection& db, std::int64_t id,
                                      const std::optional<std::string>& date) {
  require_stored(rule_of("accounts", "card_expiry_date"), date);
  return update_columns(db, id, "card_expiry_date = ?", nullable(date));
}

// As with the other amounts, no limit is written as null and not as 0.
ExecuteResult set_account_overdraft_limit(Connection& db, std::int64_t id,
                                          std::optional<double> limit) {
  require_stored(rule_of("accounts", "overdraft_limit"), limit);
  return update_columns(db, id, "overdraft_limit = ?", nullable(limit));
}

// The three terms are written together, so leaving one out clears it instead of keeping its old
// value. Nothing is returned: a failure shows only as an exception.
void set_account_credit_terms(Connection& db, std::int64_t id, std::optional<double> credit_limit,
                              std::optional<double> min_payment_amount,
                              const std::optional<std::string>& min_payment_due_date) {
  require_stored(rule_of("accounts", "credit_limit"), credit_limit);
  require_stored(rule_of("accounts", "min_payment_amount"), min_payment_amount);
  require_stored(rule_of("accounts", "min_payment_due_date"), min_payment_due_date);
  update_columns(db, id, "credit_limit = ?, min_payment_amount = ?, min_payment_due_date = ?",
                 nullable(credit_limit), nullable(min_payment_amount),
                 nullable(min_payment_due_date));
}

// Passing no limit removes the one that was set.
void set_account_spending_limit(Connection& db, std::int64_t id, std::optional<double> limit) {
  require_stored(rule_of("accounts", "spending_limit"), limit);
  update_columns(db, id, "spending_limit = ?", nullable(limit));
}

// The flag is bound as the integer 1 or 0. No column rule is asked, because a bool can give no
// other value.
ExecuteResult set_account_hidden(Connection& db, std::int64_t id, bool hidden) {
  return update_columns(db, id, "hidden = ?", std::int64_t{hidden ? 1 : 0});
}

// Points and conversion rate are plain numbers and are written as given, while a missing program
// or expiry becomes null. All four are checked first and replaced in one update, so the caller
// must pass the values it wants to keep.
ExecuteResult set_account_loyalty(Connection& db, std::int64_t id, const LoyaltySettings& loyalty) {
  require_stored(rule_of("accounts", "loyalty_points"), loyalty.points);
  require_stored(rule_of("accounts", "points_conversion_rate"), loyalty.conversion_rate);
  require_stored(rule_of("accounts", "loyalty_program"), loyalty.program);
  require_stored(rule_of("accounts", "points_expiry"), loyalty.expiry);
  return update_columns(
      db, id,
      "loyalty_program = ?, loyalty_points = ?, points_expiry = ?, points_conversion_rate = ?",
      nullable(loyalty.program), loyalty.points, nullable(loyalty.expiry), loyalty.conversion_rate);
}

}  // namespace quor
