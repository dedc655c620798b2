#pragma once

#include "core/command/args.h"
#include "core/tfsa/tfsa_contributions.h"
#include "core/tfsa/tfsa_overview.h"
#include "core/tfsa/tfsa_projection.h"

namespace quor {

// The tax-free savings records as the pages receive them: a stored row keeps its column names,
// the page's figures take lowerCamel names.
Json contribution_json(const TfsaContribution& contribution);
Json to_json(const TfsaOverview& overview);
Json to_json(const TfsaProjection& projection);

}  // namespace quor
