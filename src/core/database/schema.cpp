#include "core/database/schema.h"

namespace quor {
namespace {

// The columns a budget row carries in every version that had the table.
const char* const kBudgetsColumns =
    "id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " category TEXT NOT NULL,"
    " monthly_limit REAL NOT NULL,"
    " account_id INTEGER,"
    " sort_order INTEGER NOT NULL DEFAULT 0,"
    " pinned INTEGER NOT NULL DEFAULT 0,"
    " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
    " FOREIGN KEY (account_id) REFERENCES accounts(id)";

std::vector<TableStep> make_tables() {
  std::vector<TableStep> tables = {
      {"accounts",
       "CREATE TABLE IF NOT EXISTS accounts ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " name TEXT NOT NULL,"
       " type TEXT NOT NULL DEFAULT 'checking',"
       " color TEXT NOT NULL DEFAULT '#3ddcff',"
       " starting_balance REAL NOT NULL DEFAULT 0,"
       " interest_rate REAL,"
       " interest_type TEXT NOT NULL DEFAULT 'compound',"
       " compound_frequency TEXT NOT NULL DEFAULT 'monthly',"
       " credit_monthly_payment REAL,"
       " purpose TEXT,"
       " overdraft_limit REAL,"
       " credit_limit REAL,"
       " min_payment_amount REAL,"
       " min_payment_due_date TEXT,"
       " spending_limit REAL,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP)",
       {{"interest_rate", "REAL"},
        {"interest_type", "TEXT NOT NULL DEFAULT 'compound'"},
        {"compound_frequency", "TEXT NOT NULL DEFAULT 'monthly'"},
        {"credit_monthly_payment", "REAL"},
        {"card_expiry_date", "TEXT"},
        {"hidden", "INTEGER NOT NULL DEFAULT 0"},
        {"purpose", "TEXT"},
        {"loyalty_program", "TEXT"},
        {"loyalty_points", "REAL NOT NULL DEFAULT 0"},
        {"points_expiry", "TEXT"},
        {"points_conversion_rate", "REAL NOT NULL DEFAULT 100"},
        {"overdraft_limit", "REAL"},
        {"credit_limit", "REAL"},
        {"min_payment_amount", "REAL"},
        {"min_payment_due_date", "TEXT"},
        {"spending_limit", "REAL"},
        {"segment", "TEXT NOT NULL DEFAULT 'personal'"}}},
      {"transactions",
       "CREATE TABLE IF NOT EXISTS transactions ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " date TEXT NOT NULL,"
       " description TEXT NOT NULL,"
       " amount REAL NOT NULL,"
       " type TEXT NOT NULL,"
       " category TEXT DEFAULT 'Other',"
       " account_id INTEGER,"
       " transfer_pair_id INTEGER,"
       " tax_amount REAL NOT NULL DEFAULT 0,"
       " shipping_amount REAL NOT NULL DEFAULT 0,"
       " original_currency TEXT,"
       " original_amount REAL,"
       " exchange_rate REAL,"
       " store TEXT,"
       " is_atm INTEGER NOT NULL DEFAULT 0,"
       " is_fee INTEGER NOT NULL DEFAULT 0,"
       " quantity REAL,"
       " line_note TEXT,"
       " payment_method TEXT,"
       " points_used REAL NOT NULL DEFAULT 0,"
       " points_earned REAL NOT NULL DEFAULT 0,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (account_id) REFERENCES accounts(id))",
       {{"account_id", "INTEGER"},
        {"transfer_pair_id", "INTEGER"},
        {"tax_amount", "REAL NOT NULL DEFAULT 0"},
        {"shipping_amount", "REAL NOT NULL DEFAULT 0"},
        {"original_currency", "TEXT"},
        {"original_amount", "REAL"},
        {"exchange_rate", "REAL"},
        {"store", "TEXT"},
        {"is_atm", "INTEGER NOT NULL DEFAULT 0"},
        {"is_fee", "INTEGER NOT NULL DEFAULT 0"},
        {"quantity", "REAL"},
        {"line_note", "TEXT"},
        {"payment_method", "TEXT"},
        {"points_used", "REAL NOT NULL DEFAULT 0"},
        {"points_earned", "REAL NOT NULL DEFAULT 0"}}},
      {"budgets",
       std::string("CREATE TABLE IF NOT EXISTS budgets (") + kBudgetsColumns + ")",
       {{"account_id", "INTEGER"},
        {"sort_order", "INTEGER NOT NULL DEFAULT 0"},
        {"pinned", "INTEGER NOT NULL DEFAULT 0"}},
       AfterCreate::rebuild_unique_budgets},
      {"recurring_transactions",
       "CREATE TABLE IF NOT EXISTS recurring_transactions ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " description TEXT NOT NULL,"
       " amount REAL NOT NULL,"
       " type TEXT NOT NULL,"
       " category TEXT DEFAULT 'Other',"
       " account_id INTEGER,"
       " frequency TEXT NOT NULL DEFAULT 'monthly',"
       " next_due_date TEXT NOT NULL,"
       " end_date TEXT,"
       " auto_confirm INTEGER NOT NULL DEFAULT 0,"
       " active INTEGER NOT NULL DEFAULT 1,"
       " is_bill INTEGER NOT NULL DEFAULT 0,"
       " provider TEXT,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (account_id) REFERENCES accounts(id))",
       {{"end_date", "TEXT"}, {"is_bill", "INTEGER NOT NULL DEFAULT 0"}, {"provider", "TEXT"}}},
      {"tax_simulations",
       "CREATE TABLE IF NOT EXISTS tax_simulations ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " label TEXT NOT NULL,"
       " tax_year TEXT NOT NULL,"
       " input_json TEXT NOT NULL,"
       " result_json TEXT NOT NULL,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP)",
       {}},
      {"medical_aid_config",
       "CREATE TABLE IF NOT EXISTS medical_aid_config ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " tax_year TEXT NOT NULL,"
       " member_count INTEGER NOT NULL DEFAULT 2,"
       " monthly_contribution REAL NOT NULL DEFAULT 0,"
       " notes TEXT,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " updated_at TEXT DEFAULT CURRENT_TIMESTAMP)",
       {}},
      {"dismissed_alerts",
       "CREATE TABLE IF NOT EXISTS dismissed_alerts ("
       "alert_key TEXT PRIMARY KEY,"
       " dismissed_at TEXT DEFAULT CURRENT_TIMESTAMP)",
       {}},
      {"savings_goals",
       "CREATE TABLE IF NOT EXISTS savings_goals ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " name TEXT NOT NULL,"
       " target_amount REAL NOT NULL,"
       " target_date TEXT,"
       " account_id INTEGER,"
       " manual_amount REAL NOT NULL DEFAULT 0,"
       " pinned INTEGER NOT NULL DEFAULT 0,"
       " sort_order INTEGER NOT NULL DEFAULT 0,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (account_id) REFERENCES accounts(id))",
       {{"pinned", "INTEGER NOT NULL DEFAULT 0"},
        {"sort_order", "INTEGER NOT NULL DEFAULT 0"},
        {"goal_type", "TEXT"},
        {"priority", "INTEGER"}}},
      {"journal_entries",
       "CREATE TABLE IF NOT EXISTS journal_entries ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " date TEXT NOT NULL,"
       " title TEXT NOT NULL,"
       " content TEXT NOT NULL,"
       " mood TEXT,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP)",
       {{"reminder_at", "TEXT"}, {"reminder_enabled", "INTEGER NOT NULL DEFAULT 0"}}},
      {"assets",
       "CREATE TABLE IF NOT EXISTS assets ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " name TEXT NOT NULL,"
       " category TEXT NOT NULL DEFAULT 'depreciating',"
       " asset_type TEXT NOT NULL DEFAULT 'Other',"
       " purchase_price REAL NOT NULL DEFAULT 0,"
       " purchase_date TEXT NOT NULL,"
       " current_value REAL NOT NULL DEFAULT 0,"
       " account_id INTEGER,"
       " notes TEXT,"
       " year INTEGER,"
       " model TEXT,"
       " mileage REAL,"
       " area_sqm REAL,"
       " value_known INTEGER NOT NULL DEFAULT 1,"
       " remaining_balance REAL,"
       " monthly_payment REAL,"
       " recurring_id INTEGER,"
       " insurance_provider TEXT,"
       " insurance_policy TEXT,"
       " insurance_premium REAL,"
       " insurance_expiry TEXT,"
       " next_maintenance TEXT,"
       " maintenance_note TEXT,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " updated_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (account_id) REFERENCES accounts(id))",
       {{"value_known", "INTEGER NOT NULL DEFAULT 1"},
        {"remaining_balance", "REAL"},
        {"monthly_payment", "REAL"},
        {"recurring_id", "INTEGER"},
        {"insurance_provider", "TEXT"},
        {"insurance_policy", "TEXT"},
        {"insurance_premium", "REAL"},
        {"insurance_expiry", "TEXT"},
        {"next_maintenance", "TEXT"},
        {"maintenance_note", "TEXT"}}},
      {"asset_value_history",
       "CREATE TABLE IF NOT EXISTS asset_value_history ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " asset_id INTEGER NOT NULL,"
       " value REAL NOT NULL,"
       " recorded_date TEXT NOT NULL,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (asset_id) REFERENCES assets(id) ON DELETE CASCADE)",
       {}},
      {"asset_repairs",
       "CREATE TABLE IF NOT EXISTS asset_repairs ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " asset_id INTEGER NOT NULL,"
       " date TEXT NOT NULL,"
       " description TEXT NOT NULL,"
       " cost REAL NOT NULL DEFAULT 0,"
       " shop TEXT,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (asset_id) REFERENCES assets(id) ON DELETE CASCADE)",
       {}},
      {"insurance_policies",
       "CREATE TABLE IF NOT EXISTS insurance_policies ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " name TEXT NOT NULL,"
       " provider TEXT NOT NULL,"
       " policy_number TEXT,"
       " policy_type TEXT NOT NULL DEFAULT 'other',"
       " monthly_premium REAL NOT NULL DEFAULT 0,"
       " annual_premium REAL,"
       " coverage_amount REAL,"
       " start_date TEXT,"
       " expiry_date TEXT,"
       " beneficiary TEXT,"
       " notes TEXT,"
       " asset_id INTEGER,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " updated_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (asset_id) REFERENCES assets(id) ON DELETE SET NULL)",
       {}},
      {"debit_orders",
       "CREATE TABLE IF NOT EXISTS debit_orders ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " name TEXT NOT NULL,"
       " account_id INTEGER NOT NULL,"
       " amount REAL NOT NULL,"
       " payee TEXT,"
       " day_of_month INTEGER NOT NULL DEFAULT 1,"
       " category TEXT,"
       " notes TEXT,"
       " is_active INTEGER NOT NULL DEFAULT 1,"
       " last_debited TEXT,"
       " next_debit TEXT,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (account_id) REFERENCES accounts(id) ON DELETE CASCADE)",
       {}},
      {"windfall_presets",
       "CREATE TABLE IF NOT EXISTS windfall_presets ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " name TEXT NOT NULL,"
       " allocations TEXT NOT NULL,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP)",
       {}},
      {"tfsa_contributions",
       "CREATE TABLE IF NOT EXISTS tfsa_contributions ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " date TEXT NOT NULL,"
       " amount REAL NOT NULL,"
       " description TEXT DEFAULT '',"
       " account_id INTEGER,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (account_id) REFERENCES accounts(id) ON DELETE SET NULL)",
       {}},
      {"settings",
       "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
       {},
       AfterCreate::seed_currency},
      {"app_meta",
       "CREATE TABLE IF NOT EXISTS app_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
       {},
       AfterCreate::seed_first_account},
      {"allocation_presets",
       "CREATE TABLE IF NOT EXISTS allocation_presets ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " name TEXT NOT NULL,"
       " splits TEXT NOT NULL,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP)",
       {}},
      {"documents",
       "CREATE TABLE IF NOT EXISTS documents ("
       "id INTEGER PRIMARY KEY AUTOINCREMENT,"
       " transaction_id INTEGER NOT NULL,"
       " filename TEXT NOT NULL,"
       " original_name TEXT NOT NULL,"
       " mime_type TEXT NOT NULL,"
       " file_size INTEGER NOT NULL DEFAULT 0,"
       " file_path TEXT NOT NULL,"
       " created_at TEXT DEFAULT CURRENT_TIMESTAMP,"
       " FOREIGN KEY (transaction_id) REFERENCES transactions(id) ON DELETE CASCADE)",
       {}},
  };
  // Every table keyed by an id holds records; the three keyed by text hold settings, markers and
  // dismissed notifications, which no page edits as records.
  for (TableStep& table : tables) {
    if (table.name == "settings" || table.name == "app_meta" || table.name == "dismissed_alerts")
      continue;
    table.added_when_missing.push_back({"version", "INTEGER NOT NULL DEFAULT 1"});
    table.keeps_versions = true;
  }
  return tables;
}

std::vector<IndexStep> make_indexes() {
  auto index = [](const char* name, const char* on) {
    return IndexStep{name, std::string("CREATE INDEX IF NOT EXISTS ") + name + " ON " + on,
                     std::string("CREATE INDEX ") + name + " ON " + on};
  };
  return {
      // Ascending: read backwards, the date index gives rows newest date first and, within a
      // date, newest id first, which is the register's order; declared descending it gave the
      // ids oldest first and every list sorted each day's rows again.
      index("idx_tx_date", "transactions(date)"),
      // Type, category and store each with the date: a register page filtered by one of them
      // reads its rows newest first from the index instead of sorting every matching row
      // (a category of 400 000 rows at 1 000 000 transactions).
      index("idx_tx_type", "transactions(type, date)"),
      // Also every lookup by card alone: an index of the card only cost each insert as much.
      index("idx_tx_account_date", "transactions(account_id, date)"),
      index("idx_tx_category", "transactions(category, date)"),
      index("idx_budget_category", "budgets(category)"),
      index("idx_recurring_next", "recurring_transactions(next_due_date)"),
      index("idx_debit_account", "debit_orders(account_id)"),
      index("idx_tfsa_date", "tfsa_contributions(date)"),
      index("idx_goal_date", "savings_goals(target_date)"),
      // Deleting a transfer or a card finds the legs by pair key; without it each deletion
      // read the whole table (84 ms at 1 000 000 transactions). Only legs carry a key.
      index("idx_tx_pair", "transactions(transfer_pair_id) WHERE transfer_pair_id IS NOT NULL"),
      // Only the rows that name a store, the only ones a store filter reads: an imported row
      // names none, and an import of 10 000 rows no longer adds 10 000 entries of no store.
      index("idx_tx_store", "transactions(store, date) WHERE store IS NOT NULL"),
      // The activity feed reads the latest transfer legs only.
      index("idx_tx_pair_date", "transactions(date) WHERE transfer_pair_id IS NOT NULL"),
      // The register marks its rows that have attachments, and deleting a transaction
      // cascades to its documents.
      index("idx_documents_transaction", "documents(transaction_id)"),
      // The wallet sums the rows entered in another currency, few among many: without it each
      // wallet command read every row (245 to 403 ms at 1 000 000 transactions).
      index("idx_tx_foreign",
            "transactions(original_currency) WHERE original_currency IS NOT NULL"),
  };
}

}  // namespace

const std::vector<TableStep>& schema_tables() {
  static const std::vector<TableStep> tables = make_tables();
  return tables;
}

const std::vector<IndexStep>& schema_indexes() {
  static const std::vector<IndexStep> indexes = make_indexes();
  return indexes;
}

const std::vector<std::string>& retired_indexes() {
  // idx_tx_account_amount: balances read every amount from it; `transaction_totals` holds them
  // now. idx_tx_category_date: the budgets page's step to a category's newest row, the same
  // columns as idx_tx_category. idx_tx_report: reports walked every row of their period from
  // it; they read whole months from `transaction_totals` now, and each write paid for it (an
  // import of 10 000 rows keeps every index up to date).
  // idx_tx_account: the card's index with the date (idx_tx_account_date) serves each of its
  // lookups, and each insert paid for both.
  static const std::vector<std::string> names = {"idx_tx_account_amount", "idx_tx_category_date",
                                                 "idx_tx_report", "idx_tx_account"};
  return names;
}

std::string record_version_trigger(const std::string& table) {
  return "CREATE TRIGGER IF NOT EXISTS " + table + "_version AFTER UPDATE ON " + table +
         " WHEN NEW.version = OLD.version BEGIN UPDATE " + table +
         " SET version = OLD.version + 1 WHERE id = NEW.id; END";
}

const std::string& budgets_definition() {
  static const std::string definition =
      std::string("CREATE TABLE budgets (") + kBudgetsColumns + ")";
  return definition;
}

}  // namespace quor
