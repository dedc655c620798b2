/*
 * Reads and writes the stored insurance policies. Both writes of fields go through policy_values,
 * which checks each column's rule and fixes the order of the bound values; creating and updating
 * then check the linked asset inside the transaction that writes. Updating and deleting first
 * require that the record is still the one the caller was shown. Reading maps columns by position,
 * so the SELECT and read_policy have to change together.
 */
#include "core/assets/insurance_policies.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"

namespace quor {
namespace {

// Runs before a transaction is opened, so a value that breaks a column's rule is refused without
// touching the table. The link to the asset has no check here because that needs the database;
// callers make it with require_reference.
std::vector<SqlValue> policy_values(const InsurancePolicyFields& p) {
  require_stored(rule_of("insurance_policies", "name"), p.name);
  require_stored(rule_of("insurance_policies", "provider"), p.provider);
  require_stored(rule_of("insurance_policies", "policy_number"), p.policy_number);
  require_stored(rule_of("insurance_policies", "policy_type"), p.policy_type);
  require_stored(rule_of("insurance_policies", "monthly_premium"), p.monthly_premium);
  require_stored(rule_of("insurance_policies", "annual_premium"), p.annual_premium);
  require_stored(rule_of("insurance_policies", "coverage_amount"), p.coverage_amount);
  require_stored(rule_of("insurance_policies", "start_date"), p.start_date);
  require_stored(rule_of("insurance_policies", "expiry_date"), p.expiry_date);
  require_stored(rule_of("insurance_policies", "beneficiary"), p.beneficiary);
  require_stored(rule_of("insurance_policies", "notes"), p.notes);
  // The order must match the column list of the INSERT and the SET list of the UPDATE. The
  // placeholders are bound by position, so a new column has to be added at the same place in all
  // three.
  return {p.name,
          p.provider,
          nullable(p.policy_number),
          p.policy_type,
          p.monthly_premium,
          nullable(p.annual_premium),
          nullable(p.coverage_amount),
          nullable(p.start_date),
          nullable(p.expiry_date),
          nullable(p.beneficiary),
          nullable(p.notes),
          nullable(p.asset_id)};
}

// Each call takes the next column and names none, so this order must follow the SELECT in
// list_insurance_policies. Swapping two text columns would go unnoticed.
InsurancePolicy read_policy(RowReader& row) {
  InsurancePolicy policy;
  policy.id = row.integer();
  policy.version = row.integer();
  InsurancePolicyFields& p = policy.fields;
  p.name = row.text();
  p.provider = row.text();
  p.policy_number = row.optional_text();
  // A row with a NULL type reads as "other", so the field holds a text either way.
  p.policy_type = row.optional_text().value_or("other");
  p.monthly_premium = row.real();
  p.annual_premium = row.optional_real();
  p.coverage_amount = row.optional_real();
  p.start_date = row.optional_text();
  p.expiry_date = row.optional_text();
  p.beneficiary = row.optional_text();
  p.notes = row.optional_text();
  p.asset_id = row.optional_integer();
  policy.created_at = row.optional_text();
  policy.updated_at = row.optional_text();
  return policy;
}

}  // namespace

std::vector<InsurancePolicy> list_insurance_policies(Connection& connection) {
  // "expiry_date IS NULL" is 0 for rows with a date and 1 for those without, which puts the latter
  // last. Rows with the same expiry come newest first.
  return read_records<InsurancePolicy>(
      connection,
      "SELECT id, version, name, provider, policy_number, policy_type, monthly_premium, "
      "annual_premium,"
      " coverage_amount, start_date, expiry_date, beneficiary, notes, asset_id, created_at,"
      " updated_at FROM insurance_policies"
      " ORDER BY expiry_date IS NULL, expiry_date ASC, created_at DESC",
      {}, read_policy);
}

ExecuteResult create_insurance_policy(Connection& connection, const InsurancePolicyFields& policy) {
  const std::vector<SqlValue> values = policy_values(policy);
  return with_transaction(connection, [&] {
    // In the same transaction as the insert, so the row is written against the state in which the
    // asset was found.
    require_reference(connection, rule_of("insurance_policies", "asset_id"), policy.asset_id);
    return execute(connection,
                   "INSERT INTO insurance_policies (name, provider, policy_number, policy_type,"
                   " monthly_premium, annual_premium, coverage_amount, start_date, expiry_date,"
                   " beneficiary, notes, asset_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   values);
  });
}

ExecuteResult update_insurance_policy(Connection& connection, const ShownRecord& shown,
                                      const InsurancePolicyFields& policy) {
  std::vector<SqlValue> values = policy_values(policy);
  // The thirteenth value, after the twelve fields, for the "WHERE id = ?" that ends the statement.
  values.push_back(shown.id);
  return with_transaction(connection, [&] {
    // Comes before the reference check, so an outdated edit is reported as such even when its
    // asset is also gone. Both must pass before anything is written.
    require_shown(connection, records::policy, shown);
    require_reference(connection, rule_of("insurance_policies", "asset_id"), policy.asset_id);
    return execute(connection,
                   "UPDATE insurance_policies SET name = ?, provider = ?, policy_number = ?,"
                   " policy_type = ?, monthly_premium = ?, annual_premium = ?,"
                   " coverage_amount = ?, start_date = ?, expiry_date = ?, beneficiary = ?,"
                   " notes = ?, asset_id = ?, updated_at = CURRENT_TIMESTAMP WHERE id = ?",
                   values);
  });
}

ExecuteResult delete_insurance_policy(Connection& connection, const ShownRecord& shown) {
  return with_transaction(connection, [&] {
    // Keeps a policy that changed since it was shown from being deleted on the strength of the old
    // view.
    require_shown(connection, records::policy, shown);
    return execute(connection, "DELETE FROM insurance_policies WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
