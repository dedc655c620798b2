/*
 * Turns stored asset and policy records into flat JSON objects. Id, version and stamps come from
 * the record itself and the rest from its nested fields, joined at one level. Optional members go
 * through or_null, so their keys are listed whether or not there is a value.
 */
#include "core/assets/asset_json.h"

#include "core/store/command_json.h"

namespace quor {

// The register's editor stores 0 as the current value of an asset whose value is unknown, so
// value_known has to go out beside current_value to tell that from a real 0.
Json asset_json(const Asset& asset) {
  const AssetFields& a = asset.fields;
  return {{"id", asset.id},
          {"version", asset.version},
          {"name", a.name},
          {"category", a.category},
          {"asset_type", a.asset_type},
          {"purchase_price", a.purchase_price},
          {"purchase_date", a.purchase_date},
          {"current_value", a.current_value},
          {"account_id", or_null(a.account_id)},
          {"notes", or_null(a.notes)},
          {"year", or_null(a.year)},
          {"model", or_null(a.model)},
          {"mileage", or_null(a.mileage)},
          {"area_sqm", or_null(a.area_sqm)},
          {"value_known", a.value_known},
          {"remaining_balance", or_null(a.remaining_balance)},
          {"monthly_payment", or_null(a.monthly_payment)},
          {"recurring_id", or_null(a.recurring_id)},
          {"insurance_provider", or_null(a.insurance_provider)},
          {"insurance_policy", or_null(a.insurance_policy)},
          {"insurance_premium", or_null(a.insurance_premium)},
          {"insurance_expiry", or_null(a.insurance_expiry)},
          {"next_maintenance", or_null(a.next_maintenance)},
          {"maintenance_note", or_null(a.maintenance_note)},
          {"created_at", or_null(asset.created_at)},
          {"updated_at", or_null(asset.updated_at)}};
}

// The link to an asset is optional, so a reader must cope with a policy that belongs to none. The
// monthly premium has a value in each record, while the annual one may be absent.
Json policy_json(const InsurancePolicy& policy) {
  const InsurancePolicyFields& p = policy.fields;
  return {{"id", policy.id},
          {"version", policy.version},
          {"name", p.name},
          {"provider", p.provider},
          {"policy_number", or_null(p.policy_number)},
          {"policy_type", p.policy_type},
          {"monthly_premium", p.monthly_premium},
          {"annual_premium", or_null(p.annual_premium)},
          {"coverage_amount", or_null(p.coverage_amount)},
          {"start_date", or_null(p.start_date)},
          {"expiry_date", or_null(p.expiry_date)},
          {"beneficiary", or_null(p.beneficiary)},
          {"notes", or_null(p.notes)},
          {"asset_id", or_null(p.asset_id)},
          {"created_at", or_null(policy.created_at)},
          {"updated_at", or_null(policy.updated_at)}};
}

}  // namespace quor
