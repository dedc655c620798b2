/*
 * Tests the register through its public functions: order and filters, balances, defaults,
 * refusals, deletions and attachments. Each test starts from the same four rows on two cards,
 * which the fixture adds afresh, and names them by their place in `id`, not by fixed numbers.
 * Refusal tests compare the stored rows before and after as well as the text, since a refused
 * write must change nothing.
 */
#include "core/ledger/ledger_transactions.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_documents.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/ledger/ledger_transfers.h"

#include <functional>
#include <limits>
#include <map>

namespace quor {
namespace {

using Ids = std::vector<std::int64_t>;

// Reduces rows to their ids, so one comparison covers both which rows came back and their order.
Ids ids_of(const std::vector<Transaction>& rows) {
  Ids ids;
  for (const Transaction& row : rows) ids.push_back(row.id);
  return ids;
}

class Register : public testing::LedgerTest {
 protected:
  std::int64_t cheque = 0, savings = 0;
  Ids id;  // id[n] is the n-th row added
  // The rows are added out of date order on purpose. id[0] and id[2] share a date, so only the
  // newest-id rule can order them, and they sit on different cards. "50" occurs in the
  // descriptions of those two, while "Parking 5" matches only the shorter search "5".
  void SetUp() override {
    LedgerTest::SetUp();
    cheque = card("Cheque");
    savings = card("Savings");
    id.push_back(add(entry("2025-03-02", -50, cheque, "Coffee 50% off")));
    id.push_back(add(entry("2025-03-01", 1000, cheque, "Salary")));
    id.push_back(add(entry("2025-03-02", -12, savings, "BANK FEE 50")));
    id.push_back(add(entry("2025-02-28", -5, cheque, "Parking 5")));
  }
  Ids page(std::optional<std::int64_t> limit, std::int64_t offset, TransactionFilter filter) {
    return ids_of(list_transactions_page(db, limit, offset, filter));
  }
};

TEST_F(Register, NewestDateFirstThenNewestId) {
  EXPECT_EQ(ids_of(list_transactions(db)), (Ids{id[2], id[0], id[1], id[3]}));
  EXPECT_EQ(page(std::nullopt, 0, {}), (Ids{id[2], id[0], id[1], id[3]}));
  // Offset 1 skips id[2], and the limit of 2 then stops before id[3].
  EXPECT_EQ(page(2, 1, {}), (Ids{id[0], id[1]}));
}

TEST_F(Register, FilterFieldsApplyOnlyWhenSet) {
  struct Case {
    const char* name;
    TransactionFilter filter;
    Ids expected;
  };
  // The first case sets each field to its empty value, 0 or "", and expects all four rows. In the
  // last one the card and the type leave id[0] and id[3], the dates keep both, and both
  // descriptions contain "5".
  const Case cases[] = {
      {"card 0 is no card", {0, "", "", "", ""}, {id[2], id[0], id[1], id[3]}},
      {"card", {cheque, {}, {}, {}, {}}, {id[0], id[1], id[3]}},
      {"type", {{}, "income", {}, {}, {}}, {id[1]}},
      {"from and to", {{}, {}, "2025-03-01", "2025-03-01", {}}, {id[1]}},
      {"from only", {{}, {}, "2025-03-02", "", {}}, {id[2], id[0]}},
      {"search ignores ASCII case", {{}, {}, {}, {}, "bank fee"}, {id[2]}},
      // Not escaped: "50%" matches "50" followed by anything.
      {"search wildcard", {{}, {}, {}, {}, "50%"}, {id[2], id[0]}},
      {"all together", {cheque, "expense", "2025-02-01", "2025-03-31", "5"}, {id[0], id[3]}},
  };
  // The limit of 50 is above the four rows, so only the filter decides the result.
  for (const Case& c : cases) EXPECT_EQ(page(50, 0, c.filter), c.expected) << c.name;
}

TEST_F(Register, BalancesCountEveryRowOfTheCard) {
  // The wallet opens at 100, gains 50, then loses 30 and the 20 transferred, so it ends at 100
  // again.
  const std::int64_t wallet = card("Wallet", 100);
  // A card with no rows must still be listed, with its opening balance.
  const std::int64_t empty = card("Empty", 42.5);
  add(entry("2025-03-01", 50, wallet));
  add(entry("2025-03-01", -30, wallet));
  TransferInput transfer;
  transfer.date = "2025-03-01";
  transfer.from_account_id = wallet;
  transfer.to_account_id = cheque;
  transfer.amount = 20;
  // One call changes two balances: the wallet loses 20 and the cheque card gains 20.
  create_transfer(db, transfer);
  std::map<std::int64_t, double> balance;
  std::vector<std::string> names;
  for (const AccountWithBalance& a : list_accounts_with_balances(db)) {
    balance[a.id] = a.balance;
    names.push_back(a.name);
  }
  // "Main Account" was not added by this test or by Register; the rest follow in the order they
  // were created.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Main Account", "Cheque", "Savings", "Wallet", "Empty"}));
  EXPECT_EQ(balance[wallet], 100);
  EXPECT_EQ(balance[empty], 42.5);
  // The cheque card ends at 965. The bank fee of 12 is on the savings card and must not count
  // here.
  EXPECT_EQ(balance[cheque], 1000 - 50 - 5 + 20);
  // One card read alone has the balance the list gives it.
  for (auto [card_id, expected] : balance)
    EXPECT_EQ(find_account_with_balance(db, card_id)->balance, expected);
  // An unknown card gives nullopt instead of an account with a balance of 0.
  EXPECT_EQ(find_account_with_balance(db, 999), std::nullopt);
}

TEST_F(Register, DefaultsApplyOnlyToWhatIsLeftOut) {
  TransactionInput input = entry("2025-03-03", -9.99, cheque);
  add(input);
  // Setting nullopt differs from leaving the field out: the first row keeps the default "Other",
  // this one must store NULL.
  input.category = std::nullopt;
  add(input);
  EXPECT_EQ(rows("SELECT category, tax_amount, is_atm, points_used FROM transactions"
                 " WHERE date = '2025-03-03' ORDER BY id"),
            Json::parse(R"([{"category":"Other","tax_amount":0.0,"is_atm":0,"points_used":0.0},
                            {"category":null,"tax_amount":0.0,"is_atm":0,"points_used":0.0}])"));
}

TEST_F(Register, RefusesNumbersThatAreNotFiniteAndDatesThatDoNotExist) {
  struct Case {
    const char* name;
    // A plain function pointer, which only a lambda without captures converts to. That is why the
    // value to plant is in the static `bad`.
    void (*spoil)(TransactionInput&);
    const char* text;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  static double bad;
  const Case cases[] = {
      {"amount", [](TransactionInput& t) { t.amount = bad; }, "Amount must be a finite number"},
      {"tax", [](TransactionInput& t) { t.tax_amount = bad; },
       "Tax amount must be a finite number"},
      {"rate", [](TransactionInput& t) { t.exchange_rate = bad; },
       "Exchange rate must be a finite number"},
      {"points", [](TransactionInput& t) { t.points_used = bad; },
       "Points used must be a finite number"},
      {"date", [](TransactionInput& t) { t.date = "2025-02-30"; },
       "Date must be a date written YYYY-MM-DD, not \"2025-02-30\""},
  };
  const std::int64_t before = count("transactions");
  // NaN and both infinities are tried, as a check for one of them could let the others through.
  // The date case does not use the value and simply runs three times.
  for (double value : {nan, inf, -inf}) {
    bad = value;
    for (const Case& c : cases) {
      TransactionInput input = entry("2025-03-03", -1, cheque);
      c.spoil(input);
      // Caught by hand because the text matters as well as the type: it must name the field that
      // was refused.
      try {
        add(input);
        ADD_FAILURE() << c.name << " was stored";
      } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), c.text);
      }
      // The same input must be refused as an edit. The row is shown as it stands now, so the
      // refusal comes from the value and not from a stale version.
      EXPECT_THROW(update_transaction(db, shown(id[0]), input), std::invalid_argument) << c.name;
    }
  }
  EXPECT_EQ(count("transactions"), before);
  // The row count cannot reveal an update that went through, so the amount is read as well.
  EXPECT_EQ(value("SELECT amount FROM transactions WHERE id = " + std::to_string(id[0])), -50.0);
}

// Another window deleted or changed the row first: this delete or edit, made from the row as
// it was shown, changes nothing and says so.
TEST_F(Register, AWriteToARowDeletedOrChangedMeanwhileIsRefused) {
  // Both are taken before the writes below, so they keep the versions of that moment and are stale
  // afterwards.
  const ShownRecord deleted = shown(id[0]);
  const ShownRecord changed = shown(id[1]);
  delete_transaction(db, deleted);
  // This update succeeds and moves the version on, which makes `changed` stale while the row still
  // exists.
  update_transaction(db, changed, entry("2025-03-02", -70, cheque, "Tea and cake"));
  const Json before = rows("SELECT * FROM transactions ORDER BY id");
  const TransactionEdit edit = entry("2025-03-02", -60, cheque, "Coffee");
  // The writes are std::function objects because their lambdas capture the database and the stale
  // records.
  const struct {
    std::function<void()> write;
    const char* refusal;
  } cases[] = {
      {[&] { delete_transaction(db, deleted); }, records::transaction.gone},
      {[&] { update_transaction(db, deleted, edit); }, records::transaction.gone},
      {[&] { delete_transactions(db, {deleted}); }, records::transaction.gone},
      {[&] { delete_transaction(db, changed); }, records::transaction.changed},
      {[&] { update_transaction(db, changed, edit); }, records::transaction.changed},
      {[&] {
         // id[2] is current and only the second row is stale, yet the whole call must be refused.
         // The comparison at the end shows that id[2] survived.
         delete_transactions(db, {shown(id[2]), changed});
       },
       records::transaction.changed},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::refusal_of(c.write), c.refusal);
  EXPECT_EQ(rows("SELECT * FROM transactions ORDER BY id"), before);
}

TEST_F(Register, DeletionsReportTheFilesOfTheirAttachmentRows) {
  // Only the transaction and the path vary; the deletions report nothing else about a file.
  auto attach = [&](std::int64_t transaction, const std::string& path) {
    add_document(db, NewDocument{transaction, "f", "f.pdf", "application/pdf", 10, path});
  };
  attach(id[0], "/docs/a.pdf");
  attach(id[0], "/docs/b.pdf");
  attach(id[1], "/docs/c.pdf");
  attach(id[2], "/docs/d.pdf");
  EXPECT_EQ(delete_transaction(db, shown(id[0])).deleted_file_paths,
            (std::vector<std::string>{"/docs/a.pdf", "/docs/b.pdf"}));
  // id[3] has no attachment, so three rows are deleted but only two paths come back.
  std::optional<Deletion> bulk = delete_transactions(db, shown({id[1], id[2], id[3]}));
  ASSERT_TRUE(bulk);
  EXPECT_EQ(bulk->result.rows_affected, 3);
  EXPECT_EQ(bulk->deleted_file_paths, (std::vector<std::string>{"/docs/c.pdf", "/docs/d.pdf"}));
  // The attachment rows went with their transactions, although no test step deleted them directly.
  EXPECT_EQ(count("documents"), 0);
  EXPECT_FALSE(delete_transactions(db, {}));
}

TEST_F(Register, AttachmentRows) {
  add_document(db, NewDocument{id[1], "1-slip.png", "slip.png", "image/png", 2048, "/d/1.png"});
  add_document(db, NewDocument{id[1], "2-slip.pdf", "slip.pdf", "application/pdf", 0, "/d/2.pdf"});
  std::vector<Document> documents = list_documents(db, id[1]);
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(documents[0].original_name, "slip.png");
  EXPECT_EQ(documents[0].file_size, 2048);
  // Keeps the id and version of the first attachment, so that the second deletion repeats exactly
  // the same request.
  const ShownRecord first{documents[0].id, documents[0].version};
  EXPECT_EQ(delete_document(db, first), "/d/1.png");
  // Gone meanwhile: the row deleted twice, a file attached to a transaction deleted.
  EXPECT_EQ(testing::refusal_of([&] { delete_document(db, first); }),
            "This attachment no longer exists.");
  // The transaction is deleted first, so attaching to its id must be refused by name.
  delete_transaction(db, shown(id[2]));
  EXPECT_EQ(testing::refusal_of([&] {
              add_document(db, NewDocument{id[2], "3-a.png", "a.png", "image/png", 1, "/d/3.png"});
            }),
            kTransactionGone);
  // One of the two attachments is left: the refused calls neither removed it nor added another.
  EXPECT_EQ(list_documents(db, id[1]).size(), 1u);
}

}  // namespace
}  // namespace quor
