#pragma once

// Asset and policy records as the pages receive them, with their column names; shared by the
// data set's operations and the asset pages' own set.

#include "core/assets/assets.h"
#include "core/assets/insurance_policies.h"
#include "core/command/args.h"

namespace quor {

Json asset_json(const Asset& asset);
Json policy_json(const InsurancePolicy& policy);

}  // namespace quor
