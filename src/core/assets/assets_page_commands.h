#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "assets", what the asset register and insurance pages (and the dashboard's copies of
// their dialogs) ask; figures are for today by the core's clock, forms go as typed:
//   asset_register {filter: "all" | "appreciating" | "depreciating"}:
//     {currency, assets, summary {totalValue, appreciating, depreciating, totalGain}, count,
//      anyAssets}; each asset is the record as list_assets answers it with estimate, health,
//      gain, gainPercent, paidShare, monthlyCost {depreciation, insurance, repayment, total},
//      insuranceDays, maintenanceDays, insuranceMark and maintenanceMark ("overdue", "soon"
//      or null) and repairsTotal;
//   save_asset {id (left out when new), name, category, assetType, purchasePrice, currentValue,
//     valueKnown, purchaseDate, accountId, recurringId, and the optional fields by their
//     create_asset names}: {checkMessage, id};
//   update_asset_value {id, value}: {saved, changed};
//   add_repair {assetId, date, description, cost, shop}: {saved};
//   insurance_overview {filter: "all" or a policy type}: {currency, rows, totals {monthly,
//     annual, coverage, expiringSoon, count}, anyRows}; each row is the record as
//     list_insurance_policies answers it with key, source, daysLeft, expiryState ("none",
//     "expired", "soon", "active"), badge, status and timeline {percentElapsed, daysLeft,
//     expired} or null;
//   save_policy {id (left out when new), and the fields by their create_insurance_policy
//     names}: {checkMessage, id}.
CommandSet assets_commands(DataStore& store);

// The same on the process's store.
CommandSet assets_commands();

}  // namespace quor
