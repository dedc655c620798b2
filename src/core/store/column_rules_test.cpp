/*
 * Holds the table of column rules against the real schema, then tries out what those rules take
 * and refuse. The first test walks the schema through SQLite's own description of its tables and
 * compares columns and rules in both directions; the second follows the rules that refer to
 * another table. The last two need no database: they pass single values through value_break and
 * file_refusal, which word a refusal for a restored file, and through require_stored, which words
 * it for a writer. Messages are compared whole, so a changed wording fails here too.
 */
#include "core/store/column_rules.h"
#include "core/store/column_checks.h"

#include "core/database/database_test_fixture.h"
#include "core/database/schema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace quor {
namespace {

// The base fixture supplies the db whose schema is walked. The ColumnChecks tests are plain TESTs
// because they judge values by the rules alone.
class ColumnRules : public testing::DatabaseTest {};

// Every column of the schema has its rule, every rule its column, and a rule that lets a row
// leave a column out or hold NULL agrees with what the table itself allows: a column added to
// the schema fails here until its rule is written, so no writer or restore meets it unchecked.
TEST_F(ColumnRules, EveryColumnOfTheSchemaHasItsRule) {
  // Gathers the (table, column) pairs the database reports, for the reverse check after the walk.
  std::set<std::pair<std::string, std::string>> columns;
  for (const TableStep& table : schema_tables()) {
    for_each_row(
        db, "SELECT name, type, \"notnull\", dflt_value IS NOT NULL, pk FROM pragma_table_info(?)",
        {table.name}, [&](const Statement& row) {
          const std::string name = row.column_text(0);
          columns.emplace(table.name, name);
          const ColumnRule* rule = find_column_rule(table.name, name);
          // ASSERT_NE returns from the lambda only: it keeps the lines below from using a null
          // rule, and the walk still goes on to the next column.
          ASSERT_NE(rule, nullptr) << table.name << "." << name << " has no rule";
          // pk is 0 outside the primary key and otherwise the column's place in it, counted from
          // 1, so the second column of a composite key reads 2 and must count as well.
          const bool key = row.column_integer(4) != 0;
          const bool not_null = row.column_integer(2) != 0;
          const bool defaulted = row.column_integer(3) != 0;
          // Stays optional for a nullable column, even one with a default, and for an INTEGER key
          // without NOT NULL, whose value SQLite fills in when none is given. The text key is
          // tested first because it would otherwise fall through to optional.
          Presence schema = Presence::optional;
          if (key && row.column_text(1) == "TEXT")
            schema = Presence::required;  // a text key without NOT NULL is still the row's key
          else if (not_null)
            schema = defaulted ? Presence::defaulted : Presence::required;
          EXPECT_EQ(rule->presence, schema) << table.name << "." << name;
          // Compares two truths, so it fails both for an INTEGER key whose rule has another kind
          // and for a rule of kind key on any other column, a text key included.
          EXPECT_EQ(rule->kind == ValueKind::key, key && row.column_text(1) == "INTEGER")
              << table.name << "." << name;
        });
  }
  for (const ColumnRule& rule : kColumnRules)
    EXPECT_TRUE(columns.contains({std::string(rule.table), std::string(rule.column)}))
        << rule.table << "." << rule.column << " names no column";
  // The set holds a pair once, while kColumnRules could list a column twice. With both directions
  // checked above, a difference here points to a duplicate: columns a and b against rules a, b, b
  // give 2 and 3.
  EXPECT_EQ(columns.size(), kColumnRules.size());
}

TEST_F(ColumnRules, ReferencesNameATableWithIds) {
  for (const ColumnRule& rule : kColumnRules) {
    if (rule.kind == ValueKind::reference) {
      // Looking up a rule is enough to show that the id column exists, since the test above ties
      // rules to real columns. A misspelt table in refers_to finds no rule.
      EXPECT_NE(find_column_rule(rule.refers_to, "id"), nullptr)
          << rule.table << "." << rule.column;
    }
  }
}

// What each kind takes and refuses, in the words of a restored file.
TEST(ColumnChecks, EachKindTakesItsValuesAndNamesWhatItRefuses) {
  struct Case {
    const ColumnRule& rule;
    // The rows spell out the type, as in std::int64_t{1} or std::string("7"), because the
    // alternative held affects the outcome: the text 7 is refused as an id.
    SqlValue value;
    const char* refusal;  // "" when the value is taken
  };
  const std::string long_name(201, 'n');
  // Plain letters, 200 of them, to be joined with an é, which takes two bytes in UTF-8. Adding it
  // gives 201 characters, refused; putting it in place of one letter gives 200 characters in 201
  // bytes, taken. The limit therefore counts characters, not bytes.
  const std::string long_accented(200, 'x');
  // Many rows sit just at or past an edge. 9007199254740992.0 is one above the largest id; -1e12
  // is still taken as an amount and -1000000000001 is not. 2026-02-30 has the right shape but is
  // no calendar day, and 2025/2027 skips a year. created_at wants a space before the time where
  // reminder_at wants a T. The NUL row passes its length, 3, because the string would otherwise
  // end at the NUL.
  const Case cases[] = {
      {rule_of("accounts", "id"), std::int64_t{1}, ""},
      {rule_of("accounts", "id"), std::int64_t{0},
       "the id is not a whole number from 1 to 9007199254740991"},
      {rule_of("accounts", "id"), 2.5, "the id is not a whole number from 1 to 9007199254740991"},
      {rule_of("accounts", "id"), 9007199254740992.0,
       "the id is not a whole number from 1 to 9007199254740991"},
      {rule_of("accounts", "id"), std::string("7"),
       "the id is not a whole number from 1 to 9007199254740991 (\"7\")"},
      {rule_of("accounts", "id"), nullptr, ""},
      {rule_of("accounts", "name"), std::string("Cheque"), ""},
      {rule_of("accounts", "name"), nullptr, "the name is missing"},
      {rule_of("accounts", "name"), long_name, "the name is too long (at most 200 characters)"},
      {rule_of("accounts", "name"), long_accented + "é",
       "the name is too long (at most 200 characters)"},
      {rule_of("accounts", "name"), std::string("é") + long_accented.substr(1), ""},
      {rule_of("accounts", "name"), std::string("a\0b", 3),
       "the name must not contain a NUL character"},
      {rule_of("accounts", "name"), std::int64_t{5}, "the name is not text"},
      {rule_of("accounts", "color"), std::string("#A0b1C2"), ""},
      {rule_of("accounts", "color"), std::string("red"),
       "the color is not # followed by six hexadecimal digits (\"red\")"},
      {rule_of("accounts", "hidden"), std::int64_t{1}, ""},
      {rule_of("accounts", "hidden"), std::int64_t{2}, "hidden is not true or false"},
      {rule_of("accounts", "hidden"), nullptr, "hidden is missing"},
      {rule_of("accounts", "segment"), std::string("business"), ""},
      {rule_of("accounts", "segment"), std::string("Business"),
       "the segment is not personal or business (\"Business\")"},
      {rule_of("accounts", "card_expiry_date"), std::string(""), ""},
      {rule_of("accounts", "card_expiry_date"), std::string("2026-02-30"),
       "the card expiry date is not a date written YYYY-MM-DD (\"2026-02-30\")"},
      {rule_of("transactions", "date"), std::string(""),
       "the date is not a date written YYYY-MM-DD (\"\")"},
      {rule_of("transactions", "amount"), -1e12, ""},
      {rule_of("transactions", "amount"), std::int64_t{-1000000000001},
       "the amount is beyond the largest amount, 1 000 000 000 000"},
      {rule_of("transactions", "amount"), std::string("12"), "the amount is not a number (\"12\")"},
      {rule_of("transactions", "type"), std::string("gift"),
       "the type is not income, expense or transfer (\"gift\")"},
      {rule_of("transactions", "transfer_pair_id"), std::int64_t{12}, ""},
      {rule_of("transactions", "created_at"), std::string("2025-03-01 08:15:30"), ""},
      {rule_of("transactions", "created_at"), std::string("2025-03-01T08:15:30"),
       "the created at is not a time written YYYY-MM-DD HH:MM:SS (\"2025-03-01T08:15:30\")"},
      {rule_of("recurring_transactions", "frequency"), std::string("hourly"),
       "the frequency is not weekly, monthly or yearly (\"hourly\")"},
      {rule_of("medical_aid_config", "member_count"), std::int64_t{-3},
       "the member count is not a whole number from 1 to 10"},
      {rule_of("medical_aid_config", "tax_year"), std::string("2025/2026"), ""},
      {rule_of("medical_aid_config", "tax_year"), std::string("yesterday"),
       "the tax year is not a tax year written YYYY/YYYY (\"yesterday\")"},
      {rule_of("medical_aid_config", "tax_year"), std::string("2025/2027"),
       "the tax year is not a tax year written YYYY/YYYY (\"2025/2027\")"},
      {rule_of("debit_orders", "day_of_month"), std::int64_t{45},
       "the day of month is not a whole number from 1 to 31"},
      {rule_of("journal_entries", "reminder_at"), std::string("2026-03-02T09:00:00"), ""},
      {rule_of("journal_entries", "reminder_at"), std::string("2026-03-02T24:00:00"),
       "the reminder at is not a time written YYYY-MM-DDTHH:MM:SS (\"2026-03-02T24:00:00\")"},
      {rule_of("assets", "purchase_date"), std::string(""), ""},
      {rule_of("windfall_presets", "allocations"), std::string(R"([{"accountId":2}])"), ""},
      {rule_of("windfall_presets", "allocations"), std::string("[1,"),
       "the allocations is not JSON text (\"[1,\")"},
      {rule_of("dismissed_alerts", "alert_key"), std::string("budget-over-4-2026-05"), ""},
      {rule_of("dismissed_alerts", "alert_key"), std::string("Budget over"),
       "the alert key is not lower-case letters, digits and hyphens (\"Budget over\")"},
  };
  for (const Case& c : cases) {
    const std::optional<RuleBreak> broken = value_break(c.rule, c.value);
    // The value is handed over again because some messages quote it: the text 12 given as an
    // amount appears in its refusal, the number 2 given for hidden does not.
    const std::string refusal = broken ? file_refusal(c.rule, *broken, c.value) : "";
    EXPECT_EQ(refusal, c.refusal) << c.rule.table << "." << c.rule.column;
  }
}

// The writers' wording of the same rules.
TEST(ColumnChecks, WritersAreRefusedInTheFormsWords) {
  // Takes the check as a callable so that require_stored runs inside refusal_of. A check that
  // passes yields "no refusal", as the last case expects.
  const auto refusal = [](auto check) { return testing::refusal_of(check); };
  EXPECT_EQ(refusal([] { require_stored(rule_of("accounts", "name"), std::string(201, 'n')); }),
            "Name is too long (at most 200 characters).");
  // The third argument replaces the label otherwise seen in these messages, which follows the
  // column's name, as "Day of month" does for day_of_month.
  EXPECT_EQ(refusal([] {
              require_stored(rule_of("accounts", "min_payment_due_date"),
                             std::optional<std::string>("15th"), "Due date");
            }),
            "Due date must be a date written YYYY-MM-DD, not \"15th\"");
  EXPECT_EQ(refusal([] { require_stored(rule_of("transactions", "amount"), 2e12); }),
            "Amount is too large.");
  // NaN compares false with any bound, so a test of the largest amount alone would not catch it;
  // it has its own refusal.
  EXPECT_EQ(refusal([] { require_stored(rule_of("transactions", "amount"), std::nan("")); }),
            "Amount must be a finite number");
  EXPECT_EQ(
      refusal([] { require_stored(rule_of("debit_orders", "day_of_month"), std::int64_t{0}); }),
      "Day of month must be a whole number from 1 to 31, not 0");
  EXPECT_EQ(refusal([] {
              require_stored(rule_of("recurring_transactions", "frequency"), std::string("hourly"));
            }),
            "Frequency must be weekly, monthly or yearly, not \"hourly\"");
  // An empty optional stands for NULL, which this column's rule allows.
  EXPECT_EQ(refusal([] {
              require_stored(rule_of("transactions", "original_amount"), std::optional<double>());
            }),
            "no refusal");
}

}  // namespace
}  // namespace quor
