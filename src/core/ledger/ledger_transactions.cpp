/*
 * Reads and writes the rows of `transactions` and keeps the loyalty points on the cards in step
 * with them. A write checks its values first, then opens one transaction in which it tests the row
 * shown or the card named, moves the points and runs its statement, so a refusal at any step
 * leaves nothing half done. Columns are matched by position: kEditColumns, edit_column and the
 * placeholders must agree for writing, transaction_columns and read_transaction for reading.
 * Deletions also collect the attachment paths of the rows they remove, and hand them to the
 * caller.
 */
#include "core/ledger/ledger_transactions.h"

#include "core/database/derived_tables.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_loyalty.h"
#include "core/sqlite/bound_rows.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"

namespace quor {
namespace {

// The id settles the order within one date; without it rows of the same day could change places
// between two pages and be listed twice or missed.
const char* const kNewestFirst = " ORDER BY date DESC, id DESC";

std::string select_all() {
  return "SELECT " + transaction_columns() + " FROM transactions";
}

// `sql` must select transaction_columns() first and in order, since read_transaction reads by
// index. `values` are bound to its placeholders in order.
std::vector<Transaction> read_transactions(Connection& db, const std::string& sql,
                                           const std::vector<SqlValue>& values) {
  std::vector<Transaction> rows;
  for_each_row(db, sql, values,
               [&](const Statement& row) { rows.push_back(read_transaction(row)); });
  return rows;
}

// Throws at the first field its column's rule refuses, so a caller runs it before opening a
// transaction. The two flags are not checked: a bool has no value that could be refused.
void check(const TransactionEdit& edit) {
  require_stored(rule_of("transactions", "date"), edit.date);
  require_stored(rule_of("transactions", "description"), edit.description);
  require_stored(rule_of("transactions", "amount"), edit.amount);
  require_stored(rule_of("transactions", "type"), edit.type);
  require_stored(rule_of("transactions", "category"), edit.category);
  require_stored(rule_of("transactions", "account_id"), edit.account_id);
  require_stored(rule_of("transactions", "tax_amount"), edit.tax_amount);
  require_stored(rule_of("transactions", "shipping_amount"), edit.shipping_amount);
  require_stored(rule_of("transactions", "original_currency"), edit.original_currency);
  require_stored(rule_of("transactions", "original_amount"), edit.original_amount);
  require_stored(rule_of("transactions", "exchange_rate"), edit.exchange_rate);
  require_stored(rule_of("transactions", "store"), edit.store);
  require_stored(rule_of("transactions", "quantity"), edit.quantity);
  require_stored(rule_of("transactions", "line_note"), edit.line_note);
  require_stored(rule_of("transactions", "payment_method"), edit.payment_method);
  require_stored(rule_of("transactions", "points_used"), edit.points_used);
}

// The columns an edit writes, in the order of edit_values.
const char* const kEditColumns =
    "date, description, amount, type, category, account_id, tax_amount, shipping_amount,"
    " original_currency, original_amount, exchange_rate, store, is_atm, is_fee, quantity,"
    " line_note, payment_method, points_used";

// Column `column` of kEditColumns.
SqlValue edit_column(const TransactionEdit& e, int column) {
  // Each case number is the position of the name in kEditColumns, so 3 is `type` and 17 is
  // `points_used`. A new column needs its name, its case, the count and a placeholder in both the
  // insert and the update; a slip in the order would store values under the wrong names. The
  // optional fields go through nullable so that nullopt is stored as NULL.
  switch (column) {
    case 0:
      return e.date;
    case 1:
      return e.description;
    case 2:
      return e.amount;
    case 3:
      return e.type;
    case 4:
      return nullable(e.category);
    case 5:
      return nullable(e.account_id);
    case 6:
      return e.tax_amount;
    case 7:
      return e.shipping_amount;
    case 8:
      return nullable(e.original_currency);
    case 9:
      return nullable(e.original_amount);
    case 10:
      return nullable(e.exchange_rate);
    case 11:
      return nullable(e.store);
    case 12:
      // A flag is stored as the integer 1 or 0.
      return std::int64_t{e.is_atm ? 1 : 0};
    case 13:
      return std::int64_t{e.is_fee ? 1 : 0};
    case 14:
      return nullable(e.quantity);
    case 15:
      return nullable(e.line_note);
    case 16:
      return nullable(e.payment_method);
    case 17:
      return e.points_used;
    default:
      return nullptr;
  }
}

// Must equal the number of names in kEditColumns. It is also the index just past them, where
// InputRows finds the points earned.
constexpr int kEditColumnCount = 18;

// `last` follows them: the points earned of an insert, the id of an update.
std::vector<SqlValue> edit_values(const TransactionEdit& e, SqlValue last) {
  // The result has 19 values, 0 to 17 from the edit and `last` at 18, which fits both the insert's
  // last column and the update's WHERE id = ?.
  std::vector<SqlValue> values;
  values.reserve(kEditColumnCount + 1);
  for (int column = 0; column < kEditColumnCount; ++column)
    values.push_back(edit_column(e, column));
  values.push_back(std::move(last));
  return values;
}

// The shared check sees only the edit part of the input, so the points earned are checked here.
void check_input(const TransactionInput& input) {
  check(input);
  require_stored(rule_of("transactions", "points_earned"), input.points_earned);
}

// `points_earned` must stay last, because edit_values puts it after the edit columns and InputRows
// gives it as column 18.
const std::string& insert_columns() {
  static const std::string columns = std::string(kEditColumns) + ", points_earned";
  return columns;
}

void move_loyalty(Connection& db, const TransactionInput& input) {
  move_loyalty_points(db, input.account_id, loyalty_net(input.points_earned, input.points_used));
}

// The row and its loyalty move, inside the caller's transaction.
ExecuteResult insert_checked(Connection& db, const TransactionInput& input) {
  // There are 19 placeholders: the 18 edit columns and the points earned.
  static const std::string sql =
      "INSERT INTO transactions (" + insert_columns() +
      ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  // The result is kept before the points move, so the id it reports is that of the new transaction
  // whatever statements follow.
  const ExecuteResult result = execute(db, sql, edit_values(input, input.points_earned));
  move_loyalty(db, input);
  return result;
}

// The inputs as bound_rows reads them: the insert's columns in order, c0 to c18.
class InputRows : public BoundRows {
 public:
  explicit InputRows(const std::vector<TransactionInput>& inputs) : inputs_(inputs) {}

  std::size_t size() const override { return inputs_.size(); }

  // Column 18 is the points earned, and the lower ones are those of edit_column, so cell(2, 3) is
  // the type of the third input.
  SqlValue cell(std::size_t row, int column) const override {
    const TransactionInput& input = inputs_[row];
    return column == kEditColumnCount ? SqlValue(input.points_earned) : edit_column(input, column);
  }

 private:
  // A reference, not a copy: the vector must outlive this object and stay unchanged while the
  // statement reads from it.
  const std::vector<TransactionInput>& inputs_;
};

// The rows in list order and their loyalty moves, inside the caller's transaction, the rows by
// one statement: a statement per row opened the table and each of its indexes again for each
// row, a third of the inserts' cost; and a statement that may be undone alone copies each page
// it changes first, once whatever its number of rows.
void insert_all(Connection& db, const std::vector<TransactionInput>& inputs) {
  // The text is built once, on the first call. The loop runs up to and including 18, giving "c0,
  // c1, ..., c18", one name for each insert column.
  static const std::string sql = [] {
    std::string values;
    for (int column = 0; column <= kEditColumnCount; ++column)
      values += (column == 0 ? "c" : ", c") + std::to_string(column);
    return "INSERT INTO transactions (" + insert_columns() + ") SELECT " + values +
           " FROM bound_rows(?)";
  }();
  // Declared before the statement so that it is destroyed after it: the statement holds a binding
  // to these rows.
  const InputRows rows(inputs);
  PreparedStatement insert = db.prepare(sql);
  insert->bind_rows(1, rows);
  // One step runs the whole insert, since an INSERT that returns no rows is finished in its first
  // step.
  insert->step();
  // Points move once per input, in list order, just as separate calls of add_transaction would
  // move them.
  for (const TransactionInput& input : inputs) move_loyalty(db, input);
}

// What a stored row holds that its change or deletion must account for.
struct StoredRow {
  std::optional<std::int64_t> account_id;
  double points_earned = 0;
  double points_used = 0;
  std::optional<std::string> transfer_pair_id;

  // Uses the same function as the insert, so subtracting this net takes back what adding the row
  // put on the card.
  double net() const { return loyalty_net(points_earned, points_used); }
};

// Gives nullopt when no row has the id. The update and the deletion call it after require_shown in
// the same transaction, which is why they use the result without testing it.
std::optional<StoredRow> read_stored(Connection& db, std::int64_t id) {
  std::optional<StoredRow> stored;
  for_each_row(db,
               "SELECT account_id, points_earned, points_used, transfer_pair_id"
               " FROM transactions WHERE id = ?",
               {id}, [&](const Statement& row) {
                 // NULL points count as 0, while a NULL card or pair key stays nullopt, which
                 // later decides where points move and whether a partner is deleted.
                 stored = StoredRow{integer_or_null(row, 0), real_or(row, 1, 0), real_or(row, 2, 0),
                                    text_or_null(row, 3)};
               });
  return stored;
}

// The listed rows and every row that shares a pair key with one of them.
const char* const kListedWithPartners =
    "id IN (SELECT value FROM json_each(?1)) OR transfer_pair_id IN"
    " (SELECT transfer_pair_id FROM transactions WHERE transfer_pair_id IS NOT NULL"
    " AND id IN (SELECT value FROM json_each(?1)))";

}  // namespace

std::string transaction_columns(std::string_view table) {
  std::string columns;
  // The order is a contract with the indexes in read_transaction, and the number of names with
  // kTransactionColumnCount. With the table "t." the text begins "t.id, t.date".
  for (const char* column : {"id",
                             "date",
                             "description",
                             "amount",
                             "type",
                             "category",
                             "account_id",
                             "transfer_pair_id",
                             "tax_amount",
                             "shipping_amount",
                             "original_currency",
                             "original_amount",
                             "exchange_rate",
                             "store",
                             "is_atm",
                             "is_fee",
                             "quantity",
                             "line_note",
                             "payment_method",
                             "points_used",
                             "points_earned",
                             "created_at",
                             "version"})
    columns += (columns.empty() ? "" : ", ") + std::string(table) + column;
  return columns;
}

// The indexes follow transaction_columns, so a column put in the middle there shifts each one
// after it here. Where NULL has a meaning of its own the field stays optional; the tax, shipping
// and points columns read NULL as 0.
Transaction read_transaction(const Statement& row) {
  Transaction t;
  t.id = row.column_integer(0);
  t.date = row.column_text(1);
  t.description = row.column_text(2);
  t.amount = row.column_real(3);
  t.type = row.column_text(4);
  t.category = text_or_null(row, 5);
  t.account_id = integer_or_null(row, 6);
  t.transfer_pair_id = text_or_null(row, 7);
  t.tax_amount = real_or(row, 8, 0);
  t.shipping_amount = real_or(row, 9, 0);
  t.original_currency = text_or_null(row, 10);
  t.original_amount = real_or_null(row, 11);
  t.exchange_rate = real_or_null(row, 12);
  t.store = text_or_null(row, 13);
  t.is_atm = flag(row, 14);
  t.is_fee = flag(row, 15);
  t.quantity = real_or_null(row, 16);
  t.line_note = text_or_null(row, 17);
  t.payment_method = text_or_null(row, 18);
  t.points_used = real_or(row, 19, 0);
  t.points_earned = real_or(row, 20, 0);
  t.created_at = text_or_null(row, 21);
  t.version = row.column_integer(22);
  return t;
}

std::vector<Transaction> list_transactions(Connection& db) {
  return read_transactions(db, select_all() + kNewestFirst, {});
}

std::vector<Transaction> list_transactions_page(Connection& db, std::optional<std::int64_t> limit,
                                                std::int64_t offset,
                                                const TransactionFilter& filter) {
  // The condition that is always true lets each filter below add itself with AND, whichever comes
  // first.
  std::string sql = select_all() + " WHERE 1=1";
  std::vector<SqlValue> values;
  // Adds a condition and its value together, so the values stay in the order of the placeholders.
  // An empty text counts as no filter.
  auto text_condition = [&](const std::optional<std::string>& field, const char* condition) {
    if (!field || field->empty()) return;
    sql += condition;
    values.push_back(*field);
  };
  if (filter.account_id && *filter.account_id != 0) {
    sql += " AND account_id = ?";
    values.push_back(*filter.account_id);
  }
  text_condition(filter.type, " AND type = ?");
  text_condition(filter.from, " AND date >= ?");
  // Both ends are included. Dates are compared as text, which gives calendar order because
  // YYYY-MM-DD puts the year first.
  text_condition(filter.to, " AND date <= ?");
  if (filter.search && !filter.search->empty()) {
    sql += " AND description LIKE ?";
    // The search is bound as a value, so quotes in it cannot end the SQL text, but its own
    // wildcards still work: "50%" becomes "%50%%".
    values.push_back("%" + *filter.search + "%");
  }
  sql += kNewestFirst;
  // These placeholders stand last in the text, so their values are added last. Card 2, type
  // "income", limit 50 and offset 0 bind as 2, "income", 50, 0. SQLite accepts OFFSET only after a
  // LIMIT, so a limit is given even when the caller wants none.
  sql += " LIMIT ? OFFSET ?";
  values.push_back(limit.value_or(-1));  // SQLite reads a negative limit as none
  values.push_back(offset);
  return read_transactions(db, sql, values);
}

std::vector<std::string> list_transaction_categories(Connection& db) {
  std::vector<std::string> categories;
  // From the kept totals: the category index holds a million entries at a million rows, the
  // totals a few per category and month.
  for_each_row(db,
               "SELECT DISTINCT category_key FROM transaction_totals"
               " WHERE typeof(category_key) = 'text' ORDER BY 1",
               {}, [&](const Statement& row) { categories.push_back(row.column_text(0)); });
  return categories;
}

ExecuteResult add_transaction(Connection& db, const TransactionInput& input) {
  check_input(input);
  return with_transaction(db, [&] {
    // An unknown card is refused before the insert, and the exception leaves the transaction with
    // nothing written.
    require_reference(db, rule_of("transactions", "account_id"), input.account_id);
    return insert_checked(db, input);
  });
}

void add_transactions(Connection& db, const std::vector<TransactionInput>& inputs) {
  // One bad input refuses the whole list before the transaction opens.
  for (const TransactionInput& input : inputs) check_input(input);
  with_transaction(db, [&] {
    // Built in the order of the inputs, with just the fields the bulk helper takes; the callback
    // below writes the full rows and moves the points.
    std::vector<AddedRow> rows;
    rows.reserve(inputs.size());
    for (const TransactionInput& input : inputs)
      rows.push_back({input.account_id, input.type, input.category, input.store, input.date,
                      input.is_atm, input.is_fee, input.amount});
    add_transactions_in_bulk(db, rows, [&] { insert_all(db, inputs); });
  });
}

ExecuteResult update_transaction(Connection& db, const ShownRecord& shown,
                                 const TransactionEdit& edit) {
  check(edit);
  // The id goes last, to fill the placeholder of WHERE id = ?.
  const std::vector<SqlValue> values = edit_values(edit, shown.id);
  return with_transaction(db, [&] {
    require_shown(db, records::transaction, shown);
    const std::optional<StoredRow> old = read_stored(db, shown.id);
    require_reference(db, rule_of("transactions", "account_id"), edit.account_id);
    // The new net pairs the stored points earned with the edited points used, since an edit cannot
    // change what was earned. With 10 earned and the points used going from 0 to 4, the net falls
    // from 10 to 6: the same card moves by -4, while for a change of card the old one moves by -10
    // and the new one by 6.
    const double new_net = loyalty_net(old->points_earned, edit.points_used);
    // Two absent cards compare equal, and an absent card differs from a present one, so giving a
    // row its first card takes the second branch.
    if (old->account_id == edit.account_id) {
      move_loyalty_points(db, edit.account_id, new_net - old->net());
    } else {
      move_loyalty_points(db, old->account_id, -old->net());
      move_loyalty_points(db, edit.account_id, new_net);
    }
    // The row form of SET takes the 18 values in the order of kEditColumns.
    return execute(db,
                   std::string("UPDATE transactions SET (") + kEditColumns +
                       ") = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ?",
                   values);
  });
}

Deletion delete_transaction(Connection& db, const ShownRecord& shown) {
  return with_transaction(db, [&] {
    require_shown(db, records::transaction, shown);
    const StoredRow row = *read_stored(db, shown.id);
    // The pair key finds both legs at once, so the partner goes in the same statement and neither
    // leg is left alone.
    if (row.transfer_pair_id) {
      const std::vector<SqlValue> key = {*row.transfer_pair_id};
      std::vector<std::string> paths = attachment_paths(db, "transfer_pair_id = ?", key);
      return Deletion{execute(db, "DELETE FROM transactions WHERE transfer_pair_id = ?", key),
                      std::move(paths)};
    }
    move_loyalty_points(db, row.account_id, -row.net());
    const std::vector<SqlValue> id = {shown.id};
    // The paths must be read before the DELETE, because the attachment rows go with their
    // transaction and could not be found afterwards.
    std::vector<std::string> paths = attachment_paths(db, "id = ?", id);
    return Deletion{execute(db, "DELETE FROM transactions WHERE id = ?", id), std::move(paths)};
  });
}

std::optional<Deletion> delete_transactions(Connection& db, const std::vector<ShownRecord>& rows) {
  if (rows.empty()) return std::nullopt;
  std::vector<std::int64_t> ids;
  for (const ShownRecord& row : rows) ids.push_back(row.id);
  // One text holds the ids as a JSON list for json_each. The queries name it ?1, so a single bound
  // value serves each place that uses it.
  const std::vector<SqlValue> listed = {id_list_text(ids)};
  return with_transaction(db, [&] {
    // Every row is tested before the first change, so one stale row refuses the whole list.
    for (const ShownRecord& row : rows) require_shown(db, records::transaction, row);
    // One move per card, of the summed net, so the floor at 0 applies once to the sum.
    std::vector<std::pair<std::int64_t, double>> nets;
    // If a card stands at 3 and its listed rows have nets of 10 and -4, the sum moves it once by
    // -6 and it ends at 0; separate moves of -10 and 4 would stop at 0 and end at 4. The IN test
    // counts an id listed twice only once.
    for_each_row(db,
                 "SELECT account_id, SUM(points_earned - points_used) FROM transactions"
                 " WHERE id IN (SELECT value FROM json_each(?1)) AND account_id IS NOT NULL"
                 " GROUP BY account_id ORDER BY MIN(id)",
                 listed, [&](const Statement& row) {
                   nets.emplace_back(row.column_integer(0), row.column_real(1));
                 });
    // The sums are gathered first and applied here, so no card is written while the query is still
    // reading.
    for (const auto& [account_id, net] : nets) move_loyalty_points(db, account_id, -net);
    std::vector<std::string> paths = attachment_paths(db, kListedWithPartners, listed);
    return Deletion{
        execute(db, std::string("DELETE FROM transactions WHERE ") + kListedWithPartners, listed),
        std::move(paths)};
  });
}

}  // namespace quor
