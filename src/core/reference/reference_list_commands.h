#pragma once

#include "core/command/command_set.h"
#include "core/reference/reference_lists.h"

namespace quor {

// The reference lists' rules (parse_string_list, merge_categories, merge_stores, is_known_store,
// store_choices, merge_purposes, purpose_label, detect_atm_or_fee, category_for_atm_fee,
// suggest_category, counts_as_spending, title_case), added to the data set; none of them reads
// the store.
void add_reference_list_commands(CommandSet& set);

// Each choice as {name, known}.
Json store_choices_json(const std::vector<StoreChoice>& choices);

}  // namespace quor
