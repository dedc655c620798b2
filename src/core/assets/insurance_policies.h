#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

struct InsurancePolicyFields {
  std::string name;
  std::string provider;
  std::optional<std::string> policy_number;
  std::string policy_type = "other";
  double monthly_premium = 0;
  std::optional<double> annual_premium;
  std::optional<double> coverage_amount;
  std::optional<std::string> start_date;
  std::optional<std::string> expiry_date;
  std::optional<std::string> beneficiary;
  std::optional<std::string> notes;
  std::optional<std::int64_t> asset_id;  // the insured asset; cleared when it is deleted
};

struct InsurancePolicy {
  std::int64_t id = 0;
  std::int64_t version = 1;
  InsurancePolicyFields fields;
  std::optional<std::string> created_at;
  std::optional<std::string> updated_at;
};

// Policies with an expiry date first, soonest first; then those without, newest first.
std::vector<InsurancePolicy> list_insurance_policies(Connection& connection);
// A write that links an asset refuses kAssetGone (references.h) when it is gone.
ExecuteResult create_insurance_policy(Connection& connection, const InsurancePolicyFields& policy);
// The update and delete act on the policy as its page showed it (record_versions.h).
ExecuteResult update_insurance_policy(Connection& connection, const ShownRecord& shown,
                                      const InsurancePolicyFields& policy);
ExecuteResult delete_insurance_policy(Connection& connection, const ShownRecord& shown);

}  // namespace quor
