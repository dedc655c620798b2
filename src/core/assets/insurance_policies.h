#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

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
  InsurancePolicyFields fields;
  std::optional<std::string> created_at;
  std::optional<std::string> updated_at;
};

// The refusal of a write to a policy that is gone: the update and delete below throw it.
inline constexpr const char* kPolicyGone = "This policy no longer exists.";

// Policies with an expiry date first, soonest first; then those without, newest first.
std::vector<InsurancePolicy> list_insurance_policies(Connection& connection);
ExecuteResult create_insurance_policy(Connection& connection, const InsurancePolicyFields& policy);
ExecuteResult update_insurance_policy(Connection& connection, std::int64_t id,
                                      const InsurancePolicyFields& policy);
ExecuteResult delete_insurance_policy(Connection& connection, std::int64_t id);

}  // namespace quor
