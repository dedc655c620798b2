#pragma once

// A write acts on a record as its page showed it. Every record carries a version that each
// change to it moves on (schema.h); a page sends the id and version of what it showed with the
// write, and the write compares them inside its own transaction, before it changes anything.
// A record changed meanwhile (in another window, by a restore) is refused with "This ... was
// changed; the list is refreshed.", and the page reads its list again; a record that is gone is
// refused with "This ... no longer exists.".

#include "core/sqlite/connection.h"

#include <cstdint>
#include <string_view>

namespace quor {

struct RecordKind {
  std::string_view table;
  const char* gone;     // "This card no longer exists."
  const char* changed;  // "This card was changed; the list is refreshed."
};

namespace records {

inline constexpr RecordKind card{"accounts", "This card no longer exists.",
                                 "This card was changed; the list is refreshed."};
inline constexpr RecordKind transaction{"transactions", "This transaction no longer exists.",
                                        "This transaction was changed; the list is refreshed."};
inline constexpr RecordKind budget{"budgets", "This budget no longer exists.",
                                   "This budget was changed; the list is refreshed."};
inline constexpr RecordKind recurring{"recurring_transactions",
                                      "This recurring item no longer exists.",
                                      "This recurring item was changed; the list is refreshed."};
inline constexpr RecordKind tax_simulation{
    "tax_simulations", "This saved calculation no longer exists.",
    "This saved calculation was changed; the list is refreshed."};
inline constexpr RecordKind medical_aid{
    "medical_aid_config", "This tax year's medical aid details no longer exist.",
    "This tax year's medical aid details were changed; the list is refreshed."};
inline constexpr RecordKind goal{"savings_goals", "This goal no longer exists.",
                                 "This goal was changed; the list is refreshed."};
inline constexpr RecordKind journal_entry{"journal_entries", "This entry no longer exists.",
                                          "This entry was changed; the list is refreshed."};
inline constexpr RecordKind asset{"assets", "This asset no longer exists.",
                                  "This asset was changed; the list is refreshed."};
inline constexpr RecordKind asset_value{"asset_value_history", "This value no longer exists.",
                                        "This value was changed; the list is refreshed."};
inline constexpr RecordKind repair{"asset_repairs", "This repair no longer exists.",
                                   "This repair was changed; the list is refreshed."};
inline constexpr RecordKind policy{"insurance_policies", "This policy no longer exists.",
                                   "This policy was changed; the list is refreshed."};
inline constexpr RecordKind debit_order{"debit_orders", "This debit order no longer exists.",
                                        "This debit order was changed; the list is refreshed."};
inline constexpr RecordKind windfall_preset{"windfall_presets", "This preset no longer exists.",
                                            "This preset was changed; the list is refreshed."};
inline constexpr RecordKind tfsa_contribution{
    "tfsa_contributions", "This contribution no longer exists.",
    "This contribution was changed; the list is refreshed."};
inline constexpr RecordKind allocation_preset{"allocation_presets", "This preset no longer exists.",
                                              "This preset was changed; the list is refreshed."};
inline constexpr RecordKind document{"documents", "This attachment no longer exists.",
                                     "This attachment was changed; the list is refreshed."};

}  // namespace records

// The kind whose rows `table` holds; throws std::logic_error for a table of no records.
const RecordKind& record_kind_of(std::string_view table);

// A record as its page showed it.
struct ShownRecord {
  std::int64_t id = 0;
  std::int64_t version = 0;
};

// Refuses with `kind.gone` when no record has the id, and with `kind.changed` when its version
// is not the one shown. Called inside the write's transaction.
void require_shown(Connection& db, const RecordKind& kind, const ShownRecord& shown);

// The record's version now; throws `kind.gone` when no record has the id.
std::int64_t current_version(Connection& db, const RecordKind& kind, std::int64_t id);

}  // namespace quor
