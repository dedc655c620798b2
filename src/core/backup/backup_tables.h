#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quor {

// The tables a backup carries, a restore refills and a reset empties. Table names in the
// statements of this area come only from these lists, never from a file.

inline constexpr int BACKUP_FORMAT_VERSION = 1;
inline constexpr std::string_view BACKUP_APP = "quor-personal-finance";

// Written and refilled in this order: a card before everything that names it, an asset before
// its history, repairs and policies. `app_meta` (so the default card is not made again) and
// `documents` (their files are not in the backup) stay out.
inline constexpr std::array<std::string_view, 18> BACKUP_TABLES = {"accounts",
                                                                   "transactions",
                                                                   "budgets",
                                                                   "recurring_transactions",
                                                                   "tax_simulations",
                                                                   "medical_aid_config",
                                                                   "dismissed_alerts",
                                                                   "savings_goals",
                                                                   "journal_entries",
                                                                   "assets",
                                                                   "asset_value_history",
                                                                   "asset_repairs",
                                                                   "insurance_policies",
                                                                   "debit_orders",
                                                                   "windfall_presets",
                                                                   "tfsa_contributions",
                                                                   "allocation_presets",
                                                                   "settings"};

// Emptied before a restore: every table that names a card before `accounts`. The `documents`
// rows go with their transactions by the foreign key's cascade.
inline constexpr std::array<std::string_view, 18> RESTORE_DELETE_ORDER = {"transactions",
                                                                          "budgets",
                                                                          "recurring_transactions",
                                                                          "debit_orders",
                                                                          "savings_goals",
                                                                          "journal_entries",
                                                                          "assets",
                                                                          "asset_value_history",
                                                                          "asset_repairs",
                                                                          "insurance_policies",
                                                                          "tax_simulations",
                                                                          "medical_aid_config",
                                                                          "dismissed_alerts",
                                                                          "windfall_presets",
                                                                          "tfsa_contributions",
                                                                          "allocation_presets",
                                                                          "accounts",
                                                                          "settings"};

// Emptied by a reset: the restore's order but for `accounts` before `allocation_presets`.
inline constexpr std::array<std::string_view, 18> RESET_DELETE_ORDER = {"transactions",
                                                                        "budgets",
                                                                        "recurring_transactions",
                                                                        "debit_orders",
                                                                        "savings_goals",
                                                                        "journal_entries",
                                                                        "assets",
                                                                        "asset_value_history",
                                                                        "asset_repairs",
                                                                        "insurance_policies",
                                                                        "tax_simulations",
                                                                        "medical_aid_config",
                                                                        "dismissed_alerts",
                                                                        "windfall_presets",
                                                                        "tfsa_contributions",
                                                                        "accounts",
                                                                        "allocation_presets",
                                                                        "settings"};

// The most rows one INSERT of a restore carries.
inline constexpr std::size_t RESTORE_BATCH_ROWS = 500;

}  // namespace quor
