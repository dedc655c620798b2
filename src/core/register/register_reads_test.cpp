/*
 * Checks the register's reads against a slow but plain definition: list every transaction, filter
 * in memory, and compare ids, order and sums. The fixture fills a small ledger with awkward dates,
 * texts and missing values, and `filter_cases` names the filters that the agreement tests run over
 * it. Two tests also open a `Database` on the fixture's file, so that the same reads run on its
 * pooled readers. The last tests cover deletion with its refusals, and the filter's choices.
 */
#include "core/register/register_reads.h"

#include "core/register/search_reads.h"

#include "core/database/database.h"
#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/ledger/ledger_transfers.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <cmath>

namespace quor {
namespace {

using Ids = std::vector<std::int64_t>;

// What the register shows, by the plain definition: every row read, then filtered one by one.
struct Reference {
  // Kept in the order of `list_transactions`, which the tests compare with the register's page
  // order.
  Ids ids;
  double total = 0;
};

// `needle` must already be in lower case. A missing text is taken as empty, so it never matches a
// needle that has characters.
bool lower_contains(const std::optional<std::string>& text, const std::string& needle) {
  return lower_case(text.value_or("")).find(needle) != std::string::npos;
}

class RegisterReads : public testing::LedgerTest {
 protected:
  std::int64_t home = 0, shop = 0, gone = 0;

  // Rows across month and year ends, without card, category or store, on a card that is
  // deleted, transfer legs, and texts whose lower case is not their ASCII lower case.
  void SetUp() override {
    LedgerTest::SetUp();
    // The filters below write the home card's id as the number 2, so the cards must be added in
    // this order.
    home = card("Home");
    shop = card("Shop");
    gone = card("Gone");
    // The third card is a business card until it is deleted, so its row shows that a row falls
    // back to personal once its card is gone.
    execute(db, "UPDATE accounts SET segment = 'business' WHERE id IN (?, ?)", {shop, gone});
    struct Row {
      const char* date;
      double amount;
      std::optional<std::int64_t> card;
      const char* description;
      std::optional<std::string> category;
      std::optional<std::string> store;
    };
    // Some tests name rows by their place here: row 1 is the Uber trip on the home card, row 3 the
    // invoice on the shop card. A row put in between would shift those ids.
    const Row rows[] = {
        {"2024-12-31", -40, home, "Uber trip", "Transport", "Uber"},
        {"2025-01-01", -12.5, home, "Coffee", "Dining", "Mugg & Bean"},
        {"2025-01-01", 900, shop, "Invoice 7", "Salary", std::nullopt},
        {"2025-01-15", -3.2, std::nullopt, "Parking", std::nullopt, ""},
        {"2025-01-31", -60, shop, "Uber Eats order", "Dining", "Uber Eats"},
        {"2025-02-01", -75.25, home, "\u0130stanbul bazaar \u015EAH\u0130N", "Travel",
         "Grand Bazaar"},
        {"2025-02-14", -20, gone, "Flowers", "Gifts", "Spar"},
        {"2025-02-28", -5, home, "\u039F\u0394\u039F\u03A3 tolls", "Transport", "\u212Aelvin"},
        {"2025-03-01", -15, shop, "Stra\u00DFe 50% off", "", "SPAR"},
        {"2025-03-01", 1000, home, "Salary", "Salary", std::nullopt},
        {"2025-03-01", -1, home, "Say \"hi\"", "Other", std::nullopt},
    };
    for (const Row& row : rows) {
      TransactionInput input = entry(row.date, row.amount, row.card, row.description);
      input.category = row.category;
      input.store = row.store;
      add(input);
    }
    // One row for each day of February, with amounts from -1 to -28, so that results span several
    // pages of seven. The day is `i + 1`, so the zero is needed up to i = 8, which gives "09".
    for (int i = 0; i < 28; ++i)
      add(entry("2025-02-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), -1 - i, home,
                "Groceries run " + std::to_string(i)));
    TransferInput transfer{"2025-02-10", home, shop, 250, "Float"};
    create_transfer(db, transfer);
    execute(db, "PRAGMA foreign_keys = OFF");
    execute(db, "DELETE FROM accounts WHERE id = ?", {gone});
    execute(db, "PRAGMA foreign_keys = ON");
  }

  // A row without a card and a row whose card was deleted both count as personal; the second finds
  // no account and gets the empty result.
  std::string segment_of(const Transaction& row) {
    if (!row.account_id) return "personal";
    Json found = select_json(db, "SELECT segment FROM accounts WHERE id = ?",
                             Json::array({*row.account_id}));
    return found.empty() ? "personal" : found[0]["segment"].get<std::string>();
  }

  Reference reference(const RegisterFilter& f) {
    Reference out;
    // Blanks decide just whether there is a search at all. The needle itself is not trimmed, so
    // "uber " must find its blank in the text too.
    const bool search = !trim_blanks(f.search).empty();
    const std::string needle = lower_case(f.search);
    for (const Transaction& row : list_transactions(db)) {
      // The optionals are compared whole: a row without a category differs from the empty
      // category, so filtering by "" finds the stored empty text and not the missing one. Dates
      // compare as text, with both ends included.
      if ((f.account_id && row.account_id != f.account_id) ||
          (f.category && row.category != f.category) || (f.store && row.store != f.store) ||
          (f.type && row.type != *f.type) || (f.segment && segment_of(row) != *f.segment) ||
          (f.from && row.date < *f.from) || (f.to && row.date > *f.to))
        continue;
      if (search && !lower_contains(row.description, needle) &&
          !lower_contains(row.category, needle) && !lower_contains(row.store, needle))
        continue;
      out.ids.push_back(row.id);
      // Summed without rounding, which is why the tests compare amounts within a small tolerance.
      out.total += row.amount;
    }
    return out;
  }

  // The whole filter result, read in pages of seven as the page reads it in pages of fifty.
  Ids paged(const RegisterFilter& filter) {
    // A page shorter than seven ends the loop. A result of 14 rows therefore takes three reads,
    // the last of them empty, which also tests an offset just past the end.
    Ids ids;
    for (std::int64_t offset = 0;; offset += 7) {
      std::vector<RegisterRow> page = register_page(db, filter, offset, 7);
      for (const RegisterRow& row : page) ids.push_back(row.transaction.id);
      if (page.size() < 7) return ids;
    }
  }
};

// Takes a plain function pointer, to which a lambda without captures converts, so that a filter
// can be built inside the table of cases.
RegisterFilter with(void (*set)(RegisterFilter&)) {
  RegisterFilter filter;
  set(filter);
  return filter;
}

struct FilterCase {
  const char* name;
  RegisterFilter filter;
};

// The cases run on the rows of `SetUp` and hold no expected results; those come from `reference`,
// so a case can be added without counting rows by hand.
std::vector<FilterCase> filter_cases() {
  return {
      {"everything", {}},
      {"card", with([](RegisterFilter& f) { f.account_id = 2; })},
      {"personal: rows without a card and of a deleted card too",
       with([](RegisterFilter& f) { f.segment = "personal"; })},
      {"business", with([](RegisterFilter& f) { f.segment = "business"; })},
      {"a segment without cards", with([](RegisterFilter& f) { f.segment = "family"; })},
      {"category", with([](RegisterFilter& f) { f.category = "Dining"; })},
      {"an empty category", with([](RegisterFilter& f) { f.category = ""; })},
      {"store, exactly", with([](RegisterFilter& f) { f.store = "Spar"; })},
      {"type", with([](RegisterFilter& f) { f.type = "transfer"; })},
      {"from only", with([](RegisterFilter& f) { f.from = "2025-02-14"; })},
      {"to only", with([](RegisterFilter& f) { f.to = "2025-01-01"; })},
      {"within one month", with([](RegisterFilter& f) {
         // Both ends fall in one month, so no whole month remains and February is read row by row,
         // once.
         f.from = "2025-02-02";
         f.to = "2025-02-27";
       })},
      {"across a year end", with([](RegisterFilter& f) {
         // The first and the last date are those of rows in the ledger, so both ends must be
         // included. January and February lie whole between them and come from the cells.
         f.from = "2024-12-31";
         f.to = "2025-03-01";
       })},
      {"whole months between edges", with([](RegisterFilter& f) {
         // The type has to hold in February's cells as well as in the rows read for January and
         // March.
         f.from = "2025-01-31";
         f.to = "2025-03-01";
         f.type = "expense";
       })},
      {"from after to", with([](RegisterFilter& f) {
         // Neither the cells nor the rows of the two end months may add anything here.
         f.from = "2025-03-01";
         f.to = "2025-01-01";
       })},
      {"search, any case, in the store", with([](RegisterFilter& f) { f.search = "UBER"; })},
      {"search in the category", with([](RegisterFilter& f) { f.search = "salar"; })},
      {"a search of two characters", with([](RegisterFilter& f) { f.search = "ar"; })},
      {"a trailing blank is searched", with([](RegisterFilter& f) { f.search = "uber "; })},
      {"a blank search is none", with([](RegisterFilter& f) { f.search = "   "; })},
      {"percent is text", with([](RegisterFilter& f) { f.search = "50% o"; })},
      {"quotes are text", with([](RegisterFilter& f) { f.search = "\"hi\""; })},
      // The lower case of "İ" is "i" and a combining dot: the dot sits inside the word.
      {"dotted capital I, with its dot",
       with([](RegisterFilter& f) { f.search = "i\u0307stanbul"; })},
      {"dotted capital I, without it", with([](RegisterFilter& f) { f.search = "ist"; })},
      // Found through the "i" of the "İ": the index must see it too.
      {"dotted capital I inside a word", with([](RegisterFilter& f) { f.search = "\u015Fahi"; })},
      {"final sigma", with([](RegisterFilter& f) { f.search = "\u03BF\u03B4\u03BF\u03C2"; })},
      {"a final sigma is not a middle one",
       with([](RegisterFilter& f) { f.search = "\u03BF\u03B4\u03BF\u03C3"; })},
      {"sharp s stays", with([](RegisterFilter& f) { f.search = "stra\u00DFe"; })},
      {"the Kelvin sign lowers to k", with([](RegisterFilter& f) { f.search = "kelvin"; })},
      {"no match", with([](RegisterFilter& f) { f.search = "zzz"; })},
      {"card, dates and search", with([](RegisterFilter& f) {
         // "run 1" finds the grocery runs 1 and 10 to 19, dated the 2nd and the 11th to the 20th.
         // That makes 11 rows with a sum of -157, the last of them on the closing date itself.
         f.account_id = 2;
         f.from = "2025-02-01";
         f.to = "2025-02-20";
         f.search = "run 1";
       })},
      {"segment, category and store", with([](RegisterFilter& f) {
         // One row passes all three conditions: the Uber Eats order of -60 on the shop card.
         f.segment = "business";
         f.category = "Dining";
         f.store = "Uber Eats";
       })},
  };
}

TEST_F(RegisterReads, PagesTotalsAndSelectionAgreeWithFilteringEveryRow) {
  const std::int64_t all = static_cast<std::int64_t>(list_transactions(db).size());
  // The setup adds 11 rows, 28 grocery runs and two transfer legs, 41 in all, so 42 names no row
  // and must not be counted.
  const Ids some = {1, 3, 5, 8, 12, 30, 41, 42};
  for (const FilterCase& c : filter_cases()) {
    SCOPED_TRACE(c.name);
    const Reference expected = reference(c.filter);
    // Compares the order as well as the ids, so a row repeated or lost between two pages fails
    // here.
    EXPECT_EQ(paged(c.filter), expected.ids);
    const RegisterTotals totals = register_totals(db, c.filter);
    EXPECT_EQ(totals.matching, static_cast<std::int64_t>(expected.ids.size()));
    EXPECT_NEAR(totals.amount, expected.total, 1e-9);
    // `all` must stay the same whatever the filter is.
    EXPECT_EQ(totals.all, all);
    std::int64_t in_filter = 0;
    for (std::int64_t id : some)
      in_filter += std::count(expected.ids.begin(), expected.ids.end(), id);
    EXPECT_EQ(count_selected(db, c.filter, some), in_filter);
  }
}

Ids ids_of(const std::vector<RegisterRow>& page) {
  Ids ids;
  for (const RegisterRow& row : page) ids.push_back(row.transaction.id);
  return ids;
}

// A rare text behind thousands of newer rows is met only by reading every row, a common one
// among the newest: read whole or in ranges of ids side by side on the pool's readers, each
// page holds what filtering every row finds there, in its order.
TEST_F(RegisterReads, SearchPagesAgreeWithFilteringEveryRowBehindManyNewerRows) {
  // One transaction for more than ten thousand inserts, since a commit for each would be slow.
  with_transaction(db, [&] {
    for (int i = 0; i < 60; ++i)
      add(entry("2023-0" + std::to_string(i % 9 + 1) + "-10", -2, shop,
                "Quagga " + std::to_string(i)));
    // Half of these rows are the newest of the ledger and half older than all others. A first page
    // of 50 for "wi" therefore takes 30 from the top and must go on to the oldest rows for the
    // other 20.
    for (int i = 0; i < 60; ++i)
      add(entry(i < 30 ? "2026-02-01" : "2022-05-05", -3, home, "Kiwi " + std::to_string(i)));
    // Together with the 30 newest rows above, these outnumber the 10000 newest rows that
    // `search_page` tries first, so the setup's own rows lie beyond that stretch.
    for (int i = 0; i < 10100; ++i)
      add(entry("2026-01-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1), -1,
                home, "Filler " + std::to_string(i)));
  });
  // Opened after the transaction has ended, so that its readers see the new rows.
  Database database(dir.path() / "ploverbook.db");
  // The two-letter texts are too short for the index, and "fill" is in too many rows to be narrow;
  // the longer, rarer ones can be looked up in the index.
  for (const char* text : {"uber", "ub", "ag", "wi", "bazaar", "filler 40", "fill", "zz"}) {
    RegisterFilter filter;
    filter.search = text;
    const Ids expected = reference(filter).ids;
    // For "fill", with 10100 matches, the last offset leaves a short page of 20. For texts with
    // few matches the larger offsets lie past the end and must give an empty page.
    for (std::size_t offset : {0, 3, 50, 90, 10080}) {
      SCOPED_TRACE(std::string(text) + " from " + std::to_string(offset));
      // The offset is cut to the number of matches, because an iterator moved past the end would
      // be undefined.
      const auto from =
          expected.begin() + static_cast<std::ptrdiff_t>(std::min(offset, expected.size()));
      const Ids want(from, from + std::min<std::ptrdiff_t>(50, expected.end() - from));
      const auto at = static_cast<std::int64_t>(offset);
      EXPECT_EQ(ids_of(register_page(db, filter, at, 50)), want);
      EXPECT_EQ(database.read([&](Connection& reader) {
        return ids_of(register_page(reader, filter, at, 50));
      }),
                want);
      // When the page read every row, it counted every match on the way.
      const SearchPage found =
          database.read([&](Connection& reader) { return search_page(reader, {}, text, at, 50); });
      // The sums are absent when the index or the newest rows were enough for the page, so they
      // are compared just when present.
      if (found.sums) {
        EXPECT_EQ(found.sums->count, std::ssize(expected));
        EXPECT_NEAR(found.sums->amount, reference(filter).total, 1e-9);
      }
    }
  }
}

// In the program a search's totals are summed in ranges of ids side by side on the pool's
// readers: the ranges must cover every row once, through the index and without it.
TEST_F(RegisterReads, SearchTotalsReadInPartsAgreeWithFilteringEveryRow) {
  Database database(dir.path() / "ploverbook.db");
  for (const FilterCase& c : filter_cases()) {
    // A blank search counts as none, so that case is passed over here as well.
    if (!has_search(c.filter)) continue;
    SCOPED_TRACE(c.name);
    const Reference expected = reference(c.filter);
    // Split into eight parts, ids 1 to 41 give a first range of six and seven ranges of five. A
    // gap or an overlap between ranges would show in the count.
    const RegisterTotals totals =
        database.read([&](Connection& reader) { return register_totals(reader, c.filter); });
    EXPECT_EQ(totals.matching, static_cast<std::int64_t>(expected.ids.size()));
    EXPECT_NEAR(totals.amount, expected.total, 1e-9);
  }
}

TEST_F(RegisterReads, BulkDeleteTakesOnlyTheSelectedRowsInTheFilterWithTransferPartners) {
  // The lower id of the two transfer legs; its partner, on the shop card, has the next id.
  const std::int64_t leg = std::get<std::int64_t>(
      select_value(db, "SELECT MIN(id) FROM transactions WHERE type = 'transfer'"));
  const RegisterFilter filter = with([](RegisterFilter& f) { f.account_id = 2; });
  // Row 3 is on another card: outside the filter.
  const std::vector<ShownRecord> selected = shown({1, 3, leg});
  const Reference before = reference({});

  const SelectedDeletion deletion = delete_selected(db, filter, selected);

  // Row 1 and the leg count, while the partner does not, although it is deleted too: three rows
  // are missing below.
  EXPECT_EQ(deletion.deleted, 2);
  Ids left = reference({}).ids;
  Ids expected;
  for (std::int64_t id : before.ids)
    if (id != 1 && id != leg && id != leg + 1) expected.push_back(id);
  EXPECT_EQ(left, expected);
  // A selected row deleted or changed in another window since the page showed it, or nothing
  // selected left in the filter: refused, and nothing is deleted, so the page never reports a
  // deletion other than the one it asked for.
  const std::int64_t kept = std::get<std::int64_t>(
      select_value(db, "SELECT MIN(id) FROM transactions WHERE account_id = 2"));
  // Taken before the update that follows. That update leaves the row's values as they are, yet the
  // record must count as changed afterwards.
  const ShownRecord changed = shown(kept);
  execute(db, "UPDATE transactions SET id = id WHERE id = ?", {kept});
  // The first two cases pair a stale record with one read just now, so that deleting the good row
  // before checking the other would show at the end. In the third, row 3 is still there unchanged,
  // but on a card outside the filter.
  const struct {
    std::vector<ShownRecord> rows;
    const char* refusal;
  } cases[] = {
      {{selected[0], shown(kept)}, records::transaction.gone},
      {{shown(kept), changed}, records::transaction.changed},
      {{selected[1]}, kTransactionsChanged},
  };
  for (const auto& c : cases)
    EXPECT_EQ(testing::refusal_of([&] { delete_selected(db, filter, c.rows); }), c.refusal);
  EXPECT_EQ(reference({}).ids, left);
}

TEST_F(RegisterReads, ChoicesAreTheCategoriesAndStoresInUseWithTheirTitles) {
  const RegisterChoices choices = register_choices(db);
  // The empty text is in the list because a row stores it, whereas rows without a category add
  // nothing. "Gifts" comes from the row whose card was deleted.
  EXPECT_EQ(choices.categories, (std::vector<std::string>{"", "Dining", "Gifts", "Other", "Salary",
                                                          "Transfer", "Transport", "Travel"}));
  // Ordered by bytes: "SPAR" comes before "Spar", as capitals precede small letters, and the
  // Kelvin sign comes last, as its bytes lie above ASCII. The empty store of the parking row is
  // left out.
  EXPECT_EQ(choices.stores, (std::vector<std::string>{"Grand Bazaar", "Mugg & Bean", "SPAR", "Spar",
                                                      "Uber", "Uber Eats", "\u212Aelvin"}));
  // Titles are looked up by the stored text, so "SPAR" and "Spar" are separate keys that may share
  // a title.
  EXPECT_EQ(choices.titles.at("SPAR"), "Spar");
  // "Home" is neither a category nor a store; it has a title because card names are included.
  EXPECT_EQ(choices.titles.at("Home"), "Home");
  EXPECT_EQ(choices.titles.at("Mugg & Bean"), "Mugg & Bean");
}

}  // namespace
}  // namespace quor
