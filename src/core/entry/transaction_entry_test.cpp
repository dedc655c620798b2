/*
 * Exercises the checking, converting and storing of a transaction entry against a real database in
 * a temporary directory. Tests start from one valid expense, change the fields they care about,
 * save it and read the stored row back. Exchange rates come from a fake lookup that writes down
 * each question and can be switched to fail, so a test can prove both which rate was used and
 * whether it was asked for. Edits need the row's current version, which is read from the database
 * just before the edit.
 */
#include "core/entry/transaction_entry.h"

#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/json_values.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace quor::finance {
namespace {

class TransactionEntryTest : public ::testing::Test {
 protected:
  // Gives an entry that passes the checks as it stands, so a refusal in a test comes from the
  // field that test changed. The date is a month's last day, which the repetition tests rely on.
  TransactionEntry expense(const std::string& amount = "100") {
    TransactionEntry entry;
    entry.type = "expense";
    entry.description = "Groceries";
    entry.date = "2026-01-31";
    entry.amount = amount;
    entry.account_id = 1;
    return entry;
  }

  EntrySaved save(const TransactionEntry& entry) {
    return save_transaction_entry(store.database(), entry, lookup);
  }

  // Turns the outcome into text that can be compared. Any standard exception counts, so failed
  // checks, a failed rate lookup and database errors all come back as their message, and "saved"
  // means nothing was thrown.
  std::string refusal(const TransactionEntry& entry) {
    try {
      save(entry);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "saved";
  }

  // The entry made an edit of row `id` as the form shows it now.
  void edit_row(TransactionEntry& entry, std::int64_t id) {
    // The version holds only until the next successful save of the row, so a test that edits the
    // same row twice must call this again.
    entry.id = id;
    entry.version = row(id)["version"].get<std::int64_t>();
  }

  Json rows(const std::string& sql) {
    return store.database().read([&](Connection& db) { return select_records(db, sql); });
  }
  // A missing row makes at(0) throw, which fails the test instead of comparing against nothing.
  Json row(std::int64_t id) {
    return rows("SELECT * FROM transactions WHERE id = " + std::to_string(id)).at(0);
  }

  quor::testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  // Each question put to the lookup, written "FROM>TO", in the order asked.
  std::vector<std::string> asked;
  // Zero or less makes the lookup fail as if there were no connection.
  double usd_rate = 18.5;
  // The question is recorded before the failure is thrown, so tests can see that a rate was asked
  // for even when none came back.
  RateLookup lookup = [this](const std::string& from, const std::string& to) {
    asked.push_back(from + ">" + to);
    if (usd_rate <= 0) throw std::runtime_error("You're offline");
    return usd_rate;
  };
};

TEST_F(TransactionEntryTest, ChecksRunInOrderAndTheFirstFailureIsTold) {
  // A case changes the valid expense in place and names the one message expected from it.
  struct Case {
    const char* name;
    std::function<void(TransactionEntry&)> change;
    const char* refusal;
  };
  const std::vector<Case> cases = {
      {"blank description before bad amount",
       [](TransactionEntry& e) {
         // Both fields are bad here, so the expected text shows that the description is checked
         // before the amount.
         e.description = "  ";
         e.amount = "abc";
       },
       "Please enter a description."},
      {"no date before bad amount",
       [](TransactionEntry& e) {
         e.date = "";
         e.amount = "0";
       },
       "Please choose a date."},
      {"zero amount", [](TransactionEntry& e) { e.amount = "0"; },
       "Enter an amount greater than 0."},
      {"amount with trailing text", [](TransactionEntry& e) { e.amount = "12x"; },
       "Enter an amount greater than 0."},
      {"amount beyond a trillion", [](TransactionEntry& e) { e.amount = "1 000 000 000 000,01"; },
       "Amount is too large."},
      {"the register's wording",
       [](TransactionEntry& e) {
         // The same blank description is told in other words when the entry comes from the
         // register's row.
         e.form = EntryForm::register_row;
         e.description = "";
       },
       "Description required."},
      {"end date a day early",
       [](TransactionEntry& e) {
         // One day before the entry's own date of 31 January.
         e.repeat = true;
         e.end_date = "2026-01-30";
       },
       "End date must be after the first date."},
      {"tax and shipping above the amount",
       [](TransactionEntry& e) {
         // 30 + 71 = 101, just above the amount of 100.
         e.breakdown = true;
         e.tax = "30";
         e.shipping = "71";
       },
       "Tax + shipping can't be more than the total amount."},
      {"unreadable quantity", [](TransactionEntry& e) { e.quantity = "2 boxes"; },
       "Quantity must be a number."},
      // A minus typed into a part of the breakdown or into points is refused, never read as 0.
      {"a tax below 0",
       [](TransactionEntry& e) {
         e.breakdown = true;
         e.tax = "-5";
       },
       "Tax must be a non-negative number."},
      {"a shipping that is no number",
       [](TransactionEntry& e) {
         e.breakdown = true;
         e.shipping = "1,2,3";
       },
       "Shipping must be a non-negative number."},
      {"points to use below 0",
       [](TransactionEntry& e) { e.points_used = std::numeric_limits<double>::quiet_NaN(); },
       "Points to use must be a non-negative number."},
      {"points to add below 0", [](TransactionEntry& e) { e.points_earned = -5; },
       "Points to add must be a non-negative number."},
  };
  // A new entry for each case keeps one change from leaking into the next.
  for (const Case& c : cases) {
    TransactionEntry entry = expense();
    c.change(entry);
    EXPECT_EQ(refusal(entry), c.refusal) << c.name;
  }
  // None of the refused entries may have left a row behind.
  EXPECT_EQ(rows("SELECT id FROM transactions").size(), 0u);
}

TEST_F(TransactionEntryTest, BoundaryEntriesAreAccepted) {
  // Typed the South African way, as the money is shown.
  TransactionEntry comma = expense("25 000,00");
  comma.breakdown = true;
  comma.tax = "3 260,87";
  // The spaces group thousands and the comma marks decimals, so "25 000,00" is 25000. The amount
  // is stored negative for an expense, while the tax stays positive.
  Json read = row(save(comma).id);
  EXPECT_DOUBLE_EQ(read["amount"].get<double>(), -25000);
  EXPECT_DOUBLE_EQ(read["tax_amount"].get<double>(), 3260.87);

  // 30 + 70 equals the amount exactly, which is still allowed; only a larger sum is refused.
  TransactionEntry parts = expense();
  parts.breakdown = true;
  parts.tax = "30";
  parts.shipping = "70";
  Json saved = row(save(parts).id);
  EXPECT_DOUBLE_EQ(saved["amount"].get<double>(), -100);
  EXPECT_DOUBLE_EQ(saved["shipping_amount"].get<double>(), 70);

  // With the breakdown switched off the tax text is neither checked nor stored, even though 99 is
  // more than the amount of 10.
  TransactionEntry ignored = expense("10");
  ignored.tax = "99";
  EXPECT_DOUBLE_EQ(row(save(ignored).id)["tax_amount"].get<double>(), 0);

  // A repetition may end on the day it starts.
  TransactionEntry same_day = expense();
  same_day.repeat = true;
  same_day.end_date = same_day.date;
  EXPECT_TRUE(save(same_day).recurring_id);
}

TEST_F(TransactionEntryTest, AMonthlyRepetitionIsDueOnePeriodLater) {
  TransactionEntry entry = expense("250");
  entry.repeat = true;
  entry.is_bill = true;
  entry.provider = "  Eskom ";
  EntrySaved saved = save(entry);
  ASSERT_TRUE(saved.recurring_id);
  Json item = rows("SELECT * FROM recurring_transactions").at(0);
  // One month after 31 January would be 31 February, so the due date falls back to the month's
  // last day, 28 February 2026.
  EXPECT_EQ(item["next_due_date"], "2026-02-28");
  // The repetition keeps the amount positive, unlike the transaction row.
  EXPECT_DOUBLE_EQ(item["amount"].get<double>(), 250);
  EXPECT_EQ(item["provider"], "Eskom");
  EXPECT_EQ(item["is_bill"], 1);
}

TEST_F(TransactionEntryTest, AFailedRepetitionLeavesNoTransaction) {
  // The trigger makes the insert of the repetition fail in the middle of the save, which shows
  // that the transaction and its repetition are stored together or not at all.
  store.database().write([](Connection& db) {
    execute(db,
            "CREATE TRIGGER refuse BEFORE INSERT ON recurring_transactions "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  });
  TransactionEntry entry = expense();
  entry.repeat = true;
  // Only part of the message is matched, because the database error may be wrapped in other words.
  EXPECT_NE(refusal(entry).find("disk full"), std::string::npos);
  EXPECT_EQ(rows("SELECT id FROM transactions").size(), 0u);
}

TEST_F(TransactionEntryTest, AForeignAmountIsConvertedWithItsTaxAndShipping) {
  TransactionEntry entry = expense("10");
  entry.currency = "USD";
  entry.breakdown = true;
  entry.tax = "2";
  entry.shipping = "1";
  Json saved = row(save(entry).id);
  // One question serves the amount, the tax and the shipping, so all three are converted at the
  // same rate.
  EXPECT_EQ(asked, std::vector<std::string>{"USD>ZAR"});
  // 10 × 18.5 = 185 for the amount, 2 × 18.5 = 37 for the tax and 1 × 18.5 = 18.5 for the
  // shipping. The amount as typed is kept beside them.
  EXPECT_DOUBLE_EQ(saved["amount"].get<double>(), -185);
  EXPECT_DOUBLE_EQ(saved["tax_amount"].get<double>(), 37);
  EXPECT_DOUBLE_EQ(saved["shipping_amount"].get<double>(), 18.5);
  EXPECT_EQ(saved["original_currency"], "USD");
  EXPECT_DOUBLE_EQ(saved["original_amount"].get<double>(), 10);
}

TEST_F(TransactionEntryTest, AForeignEditSavedUnchangedAsksNothingAndKeepsItsFigures) {
  TransactionEntry entry = expense("10");
  entry.currency = "USD";
  entry.breakdown = true;
  entry.tax = "2";
  entry.shipping = "1";
  edit_row(entry, save(entry).id);
  // A snapshot of the whole row, so that a change in any column is noticed.
  Json before = row(*entry.id);
  usd_rate = 0;  // offline from here on
  asked.clear();
  save(entry);
  // The rate stored with the row is reused while the currency stays the same, so the edit can be
  // saved offline.
  EXPECT_TRUE(asked.empty());
  // The version is the only column that a save without changes moves, by one.
  before["version"] = before["version"].get<std::int64_t>() + 1;
  EXPECT_EQ(row(*entry.id), before);
  // The save above raised the version, so the entry must pick up the new one before it can be
  // saved again.
  edit_row(entry, *entry.id);

  // Another currency cannot use the stored dollar rate, so the lookup is asked and its failure
  // stops the save.
  entry.currency = "EUR";
  EXPECT_EQ(refusal(entry), "You're offline");
  EXPECT_EQ(asked, std::vector<std::string>{"EUR>ZAR"});

  // The refused save left the version alone, so the same entry can still be saved. In rands the 10
  // is taken as typed and the foreign columns are emptied.
  entry.currency = "ZAR";
  Json home = row(save(entry).id);
  EXPECT_DOUBLE_EQ(home["amount"].get<double>(), -10);
  EXPECT_TRUE(home["original_currency"].is_null());
  EXPECT_TRUE(home["exchange_rate"].is_null());
}

TEST_F(TransactionEntryTest, TheRateStepAnswersTheRateTheSaveConvertsAt) {
  auto rate = [this](const TransactionEntry& entry) {
    return entry_rate(store.database(), entry, lookup);
  };
  TransactionEntry entry = expense("10");
  // No currency and the home currency both mean that nothing is converted, and neither may ask the
  // lookup.
  EXPECT_EQ(rate(entry), std::nullopt);
  entry.currency = "ZAR";
  EXPECT_EQ(rate(entry), std::nullopt);
  EXPECT_TRUE(asked.empty());

  entry.currency = "USD";
  EXPECT_EQ(rate(entry), 18.5);
  EXPECT_EQ(asked, std::vector<std::string>{"USD>ZAR"});
  // Only the id is set: the rate step finds the stored rate without needing the row's version.
  entry.id = save(entry).id;
  usd_rate = 0;  // offline from here on
  asked.clear();
  EXPECT_EQ(rate(entry), 18.5);
  EXPECT_TRUE(asked.empty());
  entry.currency = "EUR";
  EXPECT_THROW(rate(entry), std::runtime_error);
  EXPECT_EQ(asked, std::vector<std::string>{"EUR>ZAR"});
}

TEST_F(TransactionEntryTest, AStoredRateIsReusedOnlyForItsOwnCurrency) {
  // This row carries a rate but its insert names no original currency, so the rate cannot be tied
  // to dollars.
  store.database().write([](Connection& db) {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, account_id, "
            "exchange_rate) VALUES ('2026-01-05', 'Old', -50, 'expense', 1, 2.5)");
  });
  TransactionEntry entry = expense("10");
  edit_row(entry, rows("SELECT id FROM transactions").at(0)["id"].get<std::int64_t>());
  entry.currency = "USD";
  // Reusing the stored 2.5 would give -25. The -185 shows that the new rate of 18.5 was fetched.
  EXPECT_DOUBLE_EQ(row(save(entry).id)["amount"].get<double>(), -185);
  EXPECT_EQ(asked, std::vector<std::string>{"USD>ZAR"});
}

TEST_F(TransactionEntryTest, AnIncomeKeepsNoAtmFlagAndAnEditOfAGoneOrChangedRowIsRefused) {
  // The expense is turned into an income with the cash withdrawal flag still set. The flag is
  // dropped and the amount is stored positive.
  TransactionEntry income = expense();
  income.type = "income";
  income.is_atm = true;
  income.points_earned = 40;
  Json saved = row(save(income).id);
  EXPECT_DOUBLE_EQ(saved["amount"].get<double>(), 100);
  EXPECT_EQ(saved["is_atm"], 0);

  TransactionEntry gone = expense();
  // The id matches no row, and a version is given so that the refusal is about the missing row.
  gone.id = 999;
  gone.version = 1;
  EXPECT_EQ(refusal(gone), "This transaction no longer exists.");

  // Edited in another window since the form showed it: refused, and the other edit stays.
  TransactionEntry stale = expense("35");
  // Both entries read the same version. Saving the other one raises it, so the stale entry's
  // version no longer matches.
  edit_row(stale, saved["id"].get<std::int64_t>());
  TransactionEntry other = expense("140");
  edit_row(other, *stale.id);
  save(other);
  // Taken after the other edit, so the last comparison proves that edit survived the refused one.
  const Json after = row(*stale.id);
  EXPECT_EQ(refusal(stale), "This transaction was changed; the list is refreshed.");
  EXPECT_EQ(row(*stale.id), after);
}

}  // namespace
}  // namespace quor::finance
