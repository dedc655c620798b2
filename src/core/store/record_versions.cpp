/*
 * Finds a record's kind by its table name and compares the version a page showed with the stored
 * one. require_shown relies on current_version, so a missing record is reported as gone before
 * versions are compared.
 */
#include "core/store/record_versions.h"

#include "core/sqlite/query.h"

#include <array>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

// record_kind_of searches only this list, so a new kind in the header must be added here and the
// array's size raised with it.
constexpr std::array<const RecordKind*, 17> kKinds = {&records::card,
                                                      &records::transaction,
                                                      &records::budget,
                                                      &records::recurring,
                                                      &records::tax_simulation,
                                                      &records::medical_aid,
                                                      &records::goal,
                                                      &records::journal_entry,
                                                      &records::asset,
                                                      &records::asset_value,
                                                      &records::repair,
                                                      &records::policy,
                                                      &records::debit_order,
                                                      &records::windfall_preset,
                                                      &records::tfsa_contribution,
                                                      &records::allocation_preset,
                                                      &records::document};

}  // namespace

const RecordKind& record_kind_of(std::string_view table) {
  for (const RecordKind* kind : kKinds)
    if (kind->table == table) return *kind;
  throw std::logic_error("no record is kept in " + std::string(table));
}

std::int64_t current_version(Connection& db, const RecordKind& kind, std::int64_t id) {
  const SqlValue version =
      select_value(db, "SELECT version FROM " + std::string(kind.table) + " WHERE id = ?", {id});
  // A missing row yields no integer, so it ends here with the kind's own text.
  if (!std::holds_alternative<std::int64_t>(version)) throw std::runtime_error(kind.gone);
  return std::get<std::int64_t>(version);
}

void require_shown(Connection& db, const RecordKind& kind, const ShownRecord& shown) {
  // Any difference refuses the write, not just a newer version: shown 3 against stored 4 throws,
  // and so does shown 4 against stored 3.
  if (current_version(db, kind, shown.id) != shown.version) throw std::runtime_error(kind.changed);
}

}  // namespace quor
