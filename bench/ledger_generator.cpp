/*
 * Fills a new database with a reproducible ledger and exports its tables as CSV. Generation opens
 * the cards, then walks the calendar day by day, writing the day's fixed monthly entries first and
 * random ones after them until a running quota is met, all inside one transaction. The random
 * choices come from a single seeded sequence, so the order of the draws is part of the result:
 * adding, removing or moving one changes the rows that follow. Amounts stay whole cents until a
 * row is written.
 */
#include "bench/ledger_generator.h"

#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/ledger/ledger_transfers.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace quor::bench {
namespace {

// splitmix64: tiny, and the same sequence on every compiler and library, which the standard
// distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // `n` must be above 0: zero would divide by zero, and a negative value would become a huge
  // unsigned divisor.
  std::int64_t below(std::int64_t n) { return static_cast<std::int64_t>(next() % n); }
  // Both ends are included: between(1, 5) is 1 + below(5), so 1 to 5.
  std::int64_t between(std::int64_t low, std::int64_t high) { return low + below(high - low + 1); }
  bool per_mille(int chance) { return below(1000) < chance; }

 private:
  std::uint64_t state_;
};

struct Spend {
  const char* category;
  const char* store;
  const char* what;
  // Whole rand, both ends included; spend() turns them into cents before it draws, so 80.01 can
  // come up as well as 80.00.
  int min_rand, max_rand;
  // A relative share, not a percentage: the weights of the table add up to 101, so 14 means 14
  // draws in 101.
  int weight;
};

// The order of the entries matters as well as their weights, since pick_spend() walks them in
// turn: a reordered table gives other rows for the same seed.
const Spend kSpending[] = {
    {"Groceries", "Checkers", "groceries", 80, 1600, 14},
    {"Groceries", "Woolworths", "food", 60, 1200, 10},
    {"Groceries", "Pick n Pay", "groceries", 50, 1400, 10},
    {"Groceries", "Spar", "top-up shop", 30, 400, 8},
    {"Dining", "Nando's", "lunch", 90, 450, 4},
    {"Dining", "Uber Eats", "dinner", 120, 600, 5},
    {"Dining", "Mugg & Bean", "coffee", 35, 180, 6},
    {"Transport", "Engen", "fuel", 350, 1300, 6},
    {"Transport", "Shell", "fuel", 350, 1300, 5},
    {"Transport", "Uber", "trip", 45, 380, 7},
    {"Transport", "Gautrain", "fare", 30, 160, 3},
    {"Shopping", "Takealot", "order", 120, 4500, 4},
    {"Shopping", "Mr Price", "clothing", 90, 1200, 3},
    {"Shopping", "Makro", "household", 150, 3500, 2},
    {"Entertainment", "Ster-Kinekor", "movie tickets", 90, 400, 2},
    {"Entertainment", "Computicket", "event tickets", 150, 1800, 1},
    {"Health", "Dis-Chem", "pharmacy", 40, 900, 4},
    {"Health", "Clicks", "toiletries", 30, 500, 4},
    {"Utilities", "City Power", "prepaid electricity", 200, 1200, 2},
    {"Subscriptions", "Netflix", "subscription", 99, 199, 1},
};

int total_weight() {
  int total = 0;
  for (const Spend& spend : kSpending) total += spend.weight;
  return total;
}

const Spend& pick_spend(Random& random) {
  static const int total = total_weight();
  std::int64_t roll = random.below(total);
  // Takes each weight off the roll until the rest fits. A roll of 25 passes 14 (11 left) and 10 (1
  // left), then falls under the third entry's 10.
  for (const Spend& spend : kSpending) {
    if (roll < spend.weight) return spend;
    roll -= spend.weight;
  }
  // Not reached while the roll is below the sum of the weights.
  return kSpending[0];
}

std::int64_t pick_card(Random& random) {
  // The bounds are cumulative: rolls 80 to 87 give the main card, a share of 8 in 100. The savings
  // cards are left out, so purchases do not land on them.
  const std::int64_t roll = random.below(100);
  if (roll < 45) return LedgerCards::cheque;
  if (roll < 80) return LedgerCards::credit;
  if (roll < 88) return LedgerCards::main;
  if (roll < 95) return LedgerCards::store_card;
  return LedgerCards::travel;
}

double rands(std::int64_t cents) {
  return static_cast<double>(cents) / 100.0;
}

// A version-4 UUID drawn from the generator, so the pair keys repeat with the seed.
std::string seeded_pair_key(Random& random) {
  std::uint64_t halves[2] = {random.next(), random.next()};
  unsigned char bytes[16];
  // Taken by shifting, lowest byte first, so the key does not depend on the machine's byte order.
  for (int i = 0; i < 16; ++i)
    bytes[i] = static_cast<unsigned char>(halves[i / 8] >> (8 * (i % 8)));
  // These two bytes carry the UUID's version and variant: 0xd7 would become 0x47 in byte 6 and
  // 0x97 in byte 8.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
  std::string key;
  char hex[3];
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) key += '-';
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    key += hex;
  }
  return key;
}

// The cards are created without keeping their ids, while the rest of the code refers to them by
// the LedgerCards constants. The order of the table therefore has to keep matching those
// constants.
void open_cards(Connection& db) {
  struct Card {
    const char* name;
    const char* type;
    const char* color;
    double starting_balance;
    const char* purpose;
  };
  const Card cards[] = {
      {"Everyday Cheque", "checking", "#4f8cff", 2500, "Day-to-day"},
      {"Credit Card", "credit", "#ff5c7a", 0, "Day-to-day"},
      {"Savings Pocket", "savings", "#3ddc97", 10000, "Savings"},
      {"Emergency Fund", "savings", "#ffc84f", 15000, "Emergency"},
      {"Travel Wallet", "checking", "#a27bff", 0, "Travel"},
      {"Store Card", "credit", "#ff9f40", 0, "Shopping"},
      {"Tax-free Savings", "savings", "#22c1c3", 0, "Investment"},
  };
  for (const Card& card : cards) {
    NewAccount account;
    account.name = card.name;
    account.type = card.type;
    account.color = card.color;
    account.starting_balance = card.starting_balance;
    account.purpose = card.purpose;
    create_account(db, account);
  }
  LoyaltySettings loyalty;
  loyalty.program = "Rewards";
  set_account_loyalty(db, LedgerCards::store_card, loyalty);
}

// Writes rows until the ledger holds its target, day by day.
class Writer {
 public:
  Writer(Connection& db, const LedgerShape& shape) : db_(db), shape_(shape), random_(shape.seed) {}

  void run() {
    // The end is exclusive: the first day's date, `years` years later, gets no rows.
    const CivilDate end{shape_.first_day.year + shape_.years, shape_.first_day.month,
                        shape_.first_day.day};
    const long long first = day_number(shape_.first_day);
    const long long days = day_number(end) - first;
    for (long long d = 0; d < days; ++d) {
      const CivilDate date = date_from_day_number(first + d);
      date_ = format_civil_date(date);
      // Prices rise by 5.5% with each calendar year, so the step comes on 1 January and not on the
      // ledger's anniversary. Two years on the factor is about 1.113, and a fee of 9900 cents
      // becomes 11019.
      growth_ = std::pow(1.055, date.year - shape_.first_day.year);
      // Goes before the quota so that the fixed entries count towards it. When they overshoot it,
      // the random rows wait until the quota has caught up.
      monthly(date.day);
      // The running total due by the end of this day. Multiplying before dividing spreads the
      // remainder: 1000 rows over 365 days give 2 after the first day and 5 after the second, and
      // the last day gives exactly 1000.
      const std::int64_t quota = shape_.transactions * (d + 1) / days;
      while (written_ < quota) daily();
    }
    // room() keeps the count from going over the target and the last quota keeps it from staying
    // under, so a difference means that a writer and its count disagree.
    if (written_ != shape_.transactions) throw std::logic_error("ledger generator miscounted");
  }

 private:
  bool room(int rows) const { return written_ + rows <= shape_.transactions; }

  // `input` brings the extras, such as the store or the fee flag; the fields set here replace
  // whatever it holds for them. Without room the entry is dropped silently, which is how a small
  // ledger can lack some monthly entries.
  void expense(std::int64_t card, const std::string& description, const char* category,
               std::int64_t cents, TransactionInput input = {}) {
    if (!room(1)) return;
    input.date = date_;
    input.description = description;
    input.amount = -rands(cents);
    input.type = "expense";
    input.category = category;
    input.account_id = card;
    add_transaction(db_, input);
    ++written_;
  }

  void income(std::int64_t card, const char* description, const char* category,
              std::int64_t cents) {
    if (!room(1)) return;
    TransactionInput input;
    input.date = date_;
    input.description = description;
    input.amount = rands(cents);
    input.type = "income";
    input.category = category;
    input.account_id = card;
    add_transaction(db_, input);
    ++written_;
  }

  void transfer(std::int64_t from, std::int64_t to, const char* description, std::int64_t cents) {
    // Both legs or neither: a transfer counts as two rows, and half of one would leave a leg
    // without its partner.
    if (!room(2)) return;
    TransferInput t;
    t.date = date_;
    t.from_account_id = from;
    t.to_account_id = to;
    t.amount = rands(cents);
    t.description = description;
    insert_transfer_legs(db_, t, seeded_pair_key(random_));
    written_ += 2;
  }

  std::int64_t grown(std::int64_t cents) const {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(cents) * growth_));
  }

  // The days used all exist in every month, February included, so no entry is skipped for a short
  // month. Amounts are in cents: 950000 is 9 500.00.
  void monthly(int day) {
    switch (day) {
      case 1: {
        TransactionInput fee;
        fee.is_fee = true;
        expense(LedgerCards::cheque, "Monthly account fee", "Bank Charges", grown(9900), fee);
        expense(LedgerCards::main, "Rent", "Housing", grown(950000));
        break;
      }
      case 3:
        transfer(LedgerCards::cheque, LedgerCards::credit, "Credit card payment",
                 random_.between(400000, 900000));
        break;
      case 5:
        expense(LedgerCards::cheque, "Vodacom contract", "Utilities", grown(59900));
        break;
      case 7:
        expense(LedgerCards::main, "Car and home insurance", "Insurance", grown(145000));
        break;
      case 25:
        income(LedgerCards::main, "Salary", "Salary", grown(3200000));
        break;
      case 26:
        transfer(LedgerCards::main, LedgerCards::cheque, "Monthly budget", grown(1500000));
        transfer(LedgerCards::main, LedgerCards::savings, "Savings", grown(300000));
        // Not passed through grown(), so the contribution stays at 3 000.00 in every year.
        transfer(LedgerCards::main, LedgerCards::tax_free, "Tax-free contribution", 300000);
        break;
      default:
        break;
    }
  }

  // Has to write at least one row whenever there is room for one, or the loop in run() would not
  // end. That is why a transfer is chosen only with room for both legs and otherwise becomes a
  // purchase. Of 1000 rolls, 20 are withdrawals, 10 freelance income, 10 transfers and the rest
  // purchases.
  void daily() {
    const std::int64_t roll = random_.below(1000);
    if (roll < 20) {
      TransactionInput cash;
      cash.is_atm = true;
      cash.payment_method = "Cash";
      // Drawn in whole rand and then multiplied, so withdrawals carry no cents.
      expense(LedgerCards::cheque, "ATM withdrawal", "Cash", random_.between(200, 2000) * 100,
              cash);
    } else if (roll < 30) {
      income(LedgerCards::cheque, "Freelance payment", "Freelance", random_.between(50000, 800000));
    } else if (roll < 40 && room(2)) {
      transfer(LedgerCards::cheque, LedgerCards::travel, "Transfer", random_.between(5000, 300000));
    } else {
      spend();
    }
  }

  void spend() {
    const Spend& what = pick_spend(random_);
    const std::int64_t card = pick_card(random_);
    TransactionInput input;
    input.store = what.store;
    input.payment_method = "Card";
    const std::int64_t cents = random_.between(what.min_rand * 100, what.max_rand * 100);
    if (card == LedgerCards::store_card) {
      // The division is on integers, before the cast: one point for each full 10 rand, so 12345
      // cents earn 12.
      input.points_earned = static_cast<double>(cents / 1000);
      if (random_.per_mille(100))
        input.points_used = static_cast<double>(random_.between(1, 5) * 100);
    }
    expense(card, std::string(what.store) + " " + what.what, what.category, cents, input);
  }

  Connection& db_;
  // Held by reference, so the shape must outlive the writer.
  const LedgerShape& shape_;
  Random random_;
  std::string date_;
  double growth_ = 1;
  std::int64_t written_ = 0;
};

std::string csv_field(const Statement& row, int column) {
  switch (row.column_class(column)) {
    case StorageClass::null:
      return "";
    case StorageClass::integer:
      return std::to_string(row.column_integer(column));
    case StorageClass::real: {
      char text[64];  // the shortest text that reads back as the same double, "." decimals
      // to_chars writes no terminating null, so the string's end has to come from the returned
      // pointer.
      auto written = std::to_chars(text, text + sizeof text, row.column_real(column));
      return std::string(text, written.ptr);
    }
    default:
      break;
  }
  std::string text = row.column_text(column);
  // Only text holding a comma, a quote or a line break needs quoting. Inner quotes are doubled: 5"
  // pipe, long becomes "5"" pipe, long".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Every column but `created_at`, the one value that depends on when the ledger was written, so
// one seed always gives the same bytes.
std::string exported_columns(Connection& db, const std::string& table) {
  std::string columns;
  for_each_row(db, "PRAGMA table_info(" + table + ")", {}, [&](const Statement& row) {
    std::string name = row.column_text(1);
    if (name != "created_at") columns += (columns.empty() ? "" : ", ") + name;
  });
  return columns;
}

void write_table_csv(Connection& db, const std::string& table, const std::filesystem::path& file) {
  // Binary mode keeps each "\n" a single byte on Windows too, so the files are the same on every
  // platform.
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error("Couldn't write " + file.string());
  // The header is written with the first row, whose statement supplies the names; a table without
  // rows gives an empty file.
  bool header = false;
  const std::string sql =
      "SELECT " + exported_columns(db, table) + " FROM " + table + " ORDER BY id";
  for_each_row(db, sql, {}, [&](const Statement& row) {
    if (!header) {
      for (int c = 0; c < row.column_count(); ++c) out << (c ? "," : "") << row.column_name(c);
      out << "\n";
      header = true;
    }
    for (int c = 0; c < row.column_count(); ++c) out << (c ? "," : "") << csv_field(row, c);
    out << "\n";
  });
  // A failed write leaves the stream in its error state, so this one check after the flush also
  // catches failures in the rows before.
  if (!out.flush()) throw std::runtime_error("Couldn't write " + file.string());
}

}  // namespace

void generate_ledger(Connection& db, const LedgerShape& shape) {
  // Exactly one account and no transactions is what a freshly bootstrapped database holds; other
  // contents would shift the card ids or mix foreign rows into the ledger.
  if (select_value(db, "SELECT COUNT(*) FROM accounts") != SqlValue(std::int64_t{1}) ||
      select_value(db, "SELECT COUNT(*) FROM transactions") != SqlValue(std::int64_t{0}))
    throw std::runtime_error("The ledger generator needs a new database with only its first card.");
  // At least one year also keeps the day count, by which the quota is divided, above zero.
  if (shape.transactions < 0 || shape.years < 1)
    throw std::invalid_argument("The ledger needs a count of 0 or more and at least one year.");
  // One transaction for the whole ledger spares SQLite a commit per row. The cards come first
  // because the writer's rows refer to them.
  with_transaction(db, [&] {
    open_cards(db);
    Writer(db, shape).run();
  });
}

// Files of these names already in the folder are overwritten.
void write_ledger_csv(Connection& db, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  write_table_csv(db, "accounts", folder / "accounts.csv");
  write_table_csv(db, "transactions", folder / "transactions.csv");
}

}  // namespace quor::bench
