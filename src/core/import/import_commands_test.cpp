/*
 * Runs the import commands by name, from the file or text that comes in to the rows in the ledger.
 * Statement tests write a file into the picked folder, read it, turn it into review rows and
 * commit them; receipt tests build their JSON with receipt() and item(). Each step gets the JSON
 * of the one before, as a page would send it on. One test bypasses call() and posts raw bytes,
 * because repeated keys and broken JSON can't be expressed as a Json value.
 */
#include "core/import/import_commands.h"

#include "core/sqlite/json_values.h"
#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor {
namespace {

namespace fs = std::filesystem;

class ImportCommandsTest : public testing::CommandSetTest {
 protected:
  ImportCommandsTest()
      : CommandSetTest([this](DataStore& on) {
          // Allows files directly in the picked folder, not in folders below it. `picked` is
          // constructed after the base class, so this check may be stored during construction but
          // must not run until a command is called.
          return import_commands(
              on, [this](const fs::path& path) { return path.parent_path() == picked.path(); });
        }) {}

  testing::TempDir picked;  // the folder the user picked files in

  // Binary mode keeps the line ends and the byte order mark exactly as given. The stream is a
  // temporary that closes at the end of its statement, so the bytes are on disk before the path is
  // returned.
  fs::path file(const std::string& name, const std::string& bytes) {
    fs::path path = picked.path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Looks at the tables directly, so a commit is judged by what it stored and not by its own
  // answer.
  Json ledger(const std::string& sql) {
    return store.database().read([&](Connection& db) { return select_records(db, sql); });
  }
};

TEST_F(ImportCommandsTest, BankProfilesInTableOrder) {
  Json profiles = call("bank_profiles");
  // The size together with the first and last entry pins the order; a bank without a hint still
  // has the key, with null.
  ASSERT_EQ(profiles.size(), 7u);
  EXPECT_EQ(profiles[0], Json::parse(R"({"id": "standard-bank", "name": "Standard Bank",
      "hint": "Standard Bank statements may require your ID number to download"})"));
  EXPECT_EQ(profiles[6], Json::parse(R"({"id": "investec", "name": "Investec", "hint": null})"));
}

TEST_F(ImportCommandsTest, ReadsAStatementFromReviewToLedger) {
  // One file holds several hurdles: a byte order mark, an account line above the headers,
  // semicolons with one inside quotes, decimal commas with spaces between thousands, and a date
  // that does not exist.
  fs::path path = file("fnb.csv",
                       "\xEF\xBB\xBF"
                       "Account;62000000000\r\n"
                       "Date;Description;Amount;Balance\r\n"
                       "02/03/2026;\"Woolworths; Sandton\";-1 234,56;100,00\r\n"
                       "31/04/2026;Salary;25 000,00;200,00\r\n");
  Json read = call("read_statement_csv", {{"path", path.string()}, {"bankId", "fnb"}});
  // The headers come from the second line; the account line above them is passed over.
  EXPECT_EQ(read["headers"], Json::parse(R"(["Date", "Description", "Amount", "Balance"])"));
  EXPECT_EQ(read["delimiter"], ";");
  EXPECT_EQ(read["profile"], Json::parse(R"({"id": "fnb", "name": "FNB"})"));
  // -1 stands for a column the file does not have. Balance has no entry in the mapping.
  EXPECT_EQ(read["mapping"], Json::parse(R"({"date": 0, "description": 1, "amount": 2,
      "debit": -1, "credit": -1, "category": -1, "type": -1, "fee": -1,
      "isDualColumn": false})"));

  // Columns left out of the mapping are accepted as absent.
  Json rows =
      call("statement_review_rows", {{"rows", read["rows"]},
                                     {"mapping", {{"date", 0}, {"description", 1}, {"amount", 2}}},
                                     {"profileId", "fnb"},
                                     {"accountId", 1}});
  // 02/03/2026 is read day first, as 2 March. The amount loses its sign, which moves into the
  // type: -1 234,56 becomes 1234.56 and "expense".
  EXPECT_EQ(rows[0], Json::parse(R"({"id": 0, "date": "2026-03-02", "dateText": "02/03/2026",
      "description": "Woolworths; Sandton", "amount": 1234.56, "amountText": "", "type": "expense",
      "category": "Groceries", "accountId": 1, "paymentMethod": "", "quantity": null,
      "lineNote": null, "isFee": false, "doubt": "", "selected": true})"));
  EXPECT_EQ(rows[1]["date"], "");  // 31 April
  // A row without a usable date starts unselected and is left for the user to complete.
  EXPECT_FALSE(rows[1]["selected"]);

  // The review's edits: a date picked, an amount typed.
  rows[1]["date"] = "2026-04-30";
  rows[1]["selected"] = true;
  // Sent as text, the way a field delivers it; the commit takes a number or text.
  rows[1]["amount"] = "25000.5";
  EXPECT_EQ(call("commit_import", {{"rows", rows}}), Json::parse(R"({"count": 2})"));
  // The type gives the sign back: the expense is stored as -1234.56, the salary as a positive
  // amount.
  EXPECT_EQ(ledger("SELECT date, amount, category FROM transactions ORDER BY id"),
            Json::parse(R"([{"date": "2026-03-02", "amount": -1234.56, "category": "Groceries"},
                            {"date": "2026-04-30", "amount": 25000.5, "category": "Salary"}])"));
}

TEST_F(ImportCommandsTest, GenericNamesNoBankAndRefusals) {
  fs::path path = file("any.csv", "Date,Description,Amount\n2026-01-02,Shop,-5\n");
  Json generic = call("read_statement_csv", {{"path", path.string()}, {"bankId", "other"}});
  EXPECT_TRUE(generic["profile"].is_null());
  EXPECT_EQ(generic["mapping"]["amount"], 2);

  // The data folder is not the picked one, so the path is refused before anything is read.
  EXPECT_EQ(refusal("read_statement_csv", {{"path", (dir.path() / "ploverbook.db").string()}}),
            "forbidden path: " + (dir.path() / "ploverbook.db").string());
  // A missing file in the picked folder passes the path check and fails on opening.
  EXPECT_EQ(refusal("read_statement_csv", {{"path", (picked.path() / "gone.csv").string()}}),
            "Couldn't open " + (picked.path() / "gone.csv").string());
  EXPECT_EQ(refusal("read_statement_csv", {{"path", path.string()}, {"bankId", "mybank"}}),
            "Unknown bank: \"mybank\"");
  // The extra pair of braces makes a list holding one object. Rows are counted from 0 in the
  // message.
  EXPECT_EQ(refusal("commit_import", {{"rows", {{{"description", "x"}, {"amount", true}}}}}),
            "invalid args `rows` for command `plugin:import|commit_import`: row 0: amount must be "
            "a number or text");
}

// The commit reads its rows from the body's text; its refusals are those of any command's
// arguments, a field given twice reads as the last, and a null one as absent.
TEST_F(ImportCommandsTest, CommitReadsItsBodyAsAnyCommandReadsItsArguments) {
  // Runs the command on the bytes themselves, with no parsed arguments beside them, and returns
  // either the answer or the error's text, so that one table can hold both outcomes.
  auto posted = [&](const std::string& body) -> std::string {
    const Command* commit = set.find("commit_import");
    try {
      return std::get<Json>(commit->run(Invocation{Args("plugin:import|commit_import", Json()),
                                                   Bytes(body.begin(), body.end()),
                                                   {}}))
          .dump();
    } catch (const std::exception& e) {
      return e.what();
    }
  };
  const std::string rows = "invalid args `rows` for command `plugin:import|commit_import`: ";
  const std::string body = "invalid args `body` for command `plugin:import|commit_import`: ";
  const std::string missing = "command plugin:import|commit_import missing required key rows";
  // The fields of a valid row without the outer braces, so a case can add keys or repeat one.
  const std::string row = R"("date": "2026-01-02", "description": "Shop", "amount": 5)";
  // The nesting cases sit on either side of the limit. The outer object is one level, so 256
  // brackets make 257 and are too deep, while 255 make 256 and are read; the complaint is then
  // that row 0 is a list. Among bodies that aren't objects, an empty one, null and a list count as
  // having no rows, while a bare number is refused as a body.
  const struct {
    std::string body;
    std::string answer;
  } cases[] = {
      {"", missing},
      {"null", missing},
      {"[1]", missing},
      {R"({"rows": null})", missing},
      {"7", body + "expected a JSON object of arguments"},
      {R"({"rows": [)", body + "expected a JSON object of arguments"},
      {"{\"rows\": \"\xff\"}", body + "expected a JSON object of arguments"},
      {R"({"rows": )" + std::string(256, '[') + std::string(256, ']') + "}",
       body + "nested deeper than 256 levels"},
      {R"({"rows": )" + std::string(255, '[') + std::string(255, ']') + "}",
       rows + "row 0: expected an object"},
      {R"({"rows": {}})", rows + "expected a list of rows"},
      {R"({"rows": [{"description": 5}]})", rows + "row 0: description must be text"},
      {R"({"rows": [{)" + row + R"(}, {"id": 1.5}]})", rows + "row 1: id must be a whole number"},
      {R"({"rows": [{"accountId": 0}]})", rows + "row 0: accountId must be an id"},
      {R"({"rows": [{"accountId": "1"}]})", rows + "row 0: accountId must be an id"},
      {R"({"rows": [{"isFee": 1}]})", rows + "row 0: isFee must be true or false"},
      {R"({"rows": [{"quantity": [2]}]})", rows + "row 0: quantity must be a number or text"},
      {R"({"rows": [], "rows": [{)" + row + R"(, "accountId": 1.0, "amount": null}]})",
       R"({"count":1})"},
      {R"({"rows": [{)" + row +
           R"(, "accountId": 1, "selected": false, "selected": true,)"
           R"( "category": null, "lineNote": null}]})",
       R"({"count":1})"},
  };
  for (const auto& [sent, answer] : cases) {
    // Long bodies are cut to 80 characters; the nested ones run to more than 500.
    SCOPED_TRACE(sent.substr(0, 80));
    EXPECT_EQ(posted(sent), answer);
  }
  // Two rows for the two accepted bodies. The valid row sent beside the one with id 1.5 is not
  // here, so a bad row stops the whole commit. In the first row the later null amount replaced the
  // 5 and reads as 0; in the second, 5 without a type is stored as an expense.
  EXPECT_EQ(ledger("SELECT description, amount, category, line_note FROM transactions"),
            Json::parse(R"([{"description": "Shop", "amount": 0.0, "category": "Other",
                             "line_note": null},
                            {"description": "Shop", "amount": -5.0, "category": "Other",
                             "line_note": null}])"));
}

TEST_F(ImportCommandsTest, ReceiptTextAndCategory) {
  // Which date on the slip is taken depends on today, so it is fixed.
  testing::ScopedEnv today("QUOR_TODAY", "2026-05-10");
  Json receipt = call("parse_receipt_text", {{"text",
                                              "SPAR\n2 x Coke 15.00\n01/05/2026\n"
                                              "2014/01/01\nTOTAL 15.00"},
                                             {"confidence", 91}});
  // 15.00 is the total of the line, so each of the two costs 7.50. Tax of 15 percent is taken out
  // of the total: 15 / 1.15 = 13.04, which leaves 1.96. Of the two dates the one nine days before
  // today is taken, not the one from 2014.
  EXPECT_EQ(receipt, Json::parse(R"({"storeName": "SPAR", "date": "2026-05-01",
      "items": [{"description": "SPAR, Coke", "quantity": 2, "unitPrice": 7.5, "total": 15.0,
                 "doubt": ""}],
      "total": 15.0, "subtotal": 13.04, "vat": 1.96, "confidence": 91.0,
      "rawText": "SPAR\n2 x Coke 15.00\n01/05/2026\n2014/01/01\nTOTAL 15.00", "doubts": []})"));
  EXPECT_EQ(call("guess_import_category", {{"text", "Netflix.com"}}), "Entertainment");
}

// Subtotal, tax and raw text are filled in so that a test can see them cleared when receipts are
// combined. There is no "doubts" key, which the commands must accept.
Json receipt(const std::string& store, const std::string& date, Json items, double total,
             double confidence) {
  return {{"storeName", store}, {"date", date}, {"items", std::move(items)}, {"total", total},
          {"subtotal", total},  {"vat", 1.0},   {"confidence", confidence},  {"rawText", "text"}};
}

// `total` is passed in and not worked out, so a test can give figures that disagree.
Json item(const std::string& description, int quantity, double unit_price, double total,
          const std::string& doubt = "") {
  return {{"description", description},
          {"quantity", quantity},
          {"unitPrice", unit_price},
          {"total", total},
          {"doubt", doubt}};
}

TEST_F(ImportCommandsTest, CombinesScannedReceipts) {
  // The first receipt names no store and no date; its parsed total (41.49) is not its items',
  // which its scan doubted.
  const std::string doubt = "The items add up to R 41,00, but the slip's total reads R 41,49.";
  Json first =
      receipt("", "", {item("Bread", 1, 15.5, 15.5, doubt), item("Milk", 1, 25.5, 25.5, doubt)},
              41.49, 59.2);
  first["doubts"] = {doubt};
  Json spar = receipt("SPAR", "2026-03-15", {item("Coke", 3, 7.5, 22.5)}, 22.5, 60);
  // Store and date come from the second receipt, as the first has neither. The total is that of
  // the items, 15.5 + 25.5 + 22.5 = 63.5, where the printed totals would give 63.99. Confidence is
  // the mean of 59.2 and 60.
  Json expected = Json::parse(R"({"storeName": "SPAR", "date": "2026-03-15",
      "items": [{"description": "Bread", "quantity": 1, "unitPrice": 15.5, "total": 15.5},
                {"description": "Milk", "quantity": 1, "unitPrice": 25.5, "total": 25.5},
                {"description": "Coke", "quantity": 3, "unitPrice": 7.5, "total": 22.5,
                 "doubt": ""}],
      "total": 63.5, "subtotal": 0.0, "vat": 0.0, "confidence": 59.6, "rawText": ""})");
  expected["items"][0]["doubt"] = doubt;
  expected["items"][1]["doubt"] = doubt;
  // With several receipts a doubt names the one it belongs to, counted from 1. The second has none
  // and adds nothing.
  expected["doubts"] = {"Receipt 1: " + doubt};
  EXPECT_EQ(call("combine_receipts", {{"receipts", {first, spar}}}), expected);
  // A single receipt goes through the same sum, 15.5 + 25.5 = 41, but its doubt keeps its wording
  // without a number in front.
  Json alone = call("combine_receipts", {{"receipts", {first}}});
  EXPECT_EQ(alone["total"], 41.0);
  EXPECT_EQ(alone["storeName"], "");
  EXPECT_EQ(alone["doubts"], Json({doubt}));
  EXPECT_EQ(refusal("combine_receipts", {{"receipts", {receipt("SPAR", "2026-02-30", {}, 0, 0)}}}),
            "The receipt's date must be a date written YYYY-MM-DD, not \"2026-02-30\"");
}

TEST_F(ImportCommandsTest, ReceiptItemsBecomeReviewRows) {
  // The milk's receipt did not add up: its row is marked and waits for the user.
  Json spar = receipt(
      "SPAR", "2026-03-15",
      {item("Coke 330ml", 3, 7.5, 22.5), item("Full Cream Milk", 1, 25.99, 25.99, "Check it.")},
      48.49, 90);
  // A quantity above one is kept and spelled out in the note with the unit price; a single item
  // gets null for both. The doubt on the milk is carried over and leaves that row unselected.
  EXPECT_EQ(call("receipt_review_rows", {{"receipt", spar}, {"accountId", 1}}),
            Json::parse(R"([{"id": 0, "date": "2026-03-15", "dateText": "",
      "description": "Coke 330ml", "amount": 22.5, "amountText": "", "type": "expense",
      "category": "Groceries",
      "accountId": 1, "paymentMethod": "", "quantity": 3, "lineNote": "3 x R7.50",
      "isFee": false, "doubt": "",
      "selected": true},
     {"id": 1, "date": "2026-03-15", "dateText": "", "description": "Full Cream Milk",
      "amount": 25.99, "amountText": "", "type": "expense", "category": "Groceries", "accountId": 1,
      "paymentMethod": "", "quantity": null, "lineNote": null, "isFee": false,
      "doubt": "Check it.", "selected": false}])"));

  // Without a date the rows take today's local date: at 08:00 on 1 March in Kiritimati
  // (UTC+14) the UTC date is still 28 February.
  testing::ScopedEnv today("QUOR_TODAY", "2026-03-01");
  testing::ScopedTimeZone zone("Pacific/Kiritimati");
  // An empty text stands for a receipt on which no date was found.
  spar["date"] = "";
  Json rows = call("receipt_review_rows", {{"receipt", spar}, {"accountId", 1}});
  EXPECT_EQ(rows[0]["date"], "2026-03-01");
  EXPECT_EQ(rows[1]["date"], "2026-03-01");
}

TEST_F(ImportCommandsTest, ScansOnlyPicturesThePageMayRead) {
  // Not created here: the path is refused before the file would be opened.
  const fs::path elsewhere = fs::temp_directory_path() / "receipt.png";
  EXPECT_EQ(refusal("scan_receipt", {{"path", elsewhere.string()}}),
            "forbidden path: " + elsewhere.string());
  // The name ends in .png and the folder is allowed, but the content is plain text, and the
  // content decides.
  EXPECT_EQ(refusal("scan_receipt", {{"path", file("note.png", "Milk 25.99").string()}}),
            "This file is not a picture QUOR can read. Use a JPG, PNG, WebP or BMP image.");
  // The refused scans leave no running scan behind.
  EXPECT_EQ(call("receipt_scan_progress"), Json::parse(R"({"stage": "done", "percent": 100})"));
}

}  // namespace
}  // namespace quor
