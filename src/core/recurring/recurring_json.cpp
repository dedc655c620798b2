/*
 * Turns a stored recurring item into the JSON object the pages read, with optional columns going
 * through optional_json. The id and version travel along because a page sends both back to name
 * the record it showed when it asks for a change.
 */
#include "core/recurring/recurring_json.h"

#include "core/store/field_json.h"

namespace quor {

Json recurring_json(const RecurringTransaction& r) {
  return {{"id", r.id},
          {"description", text_json(r.description)},
          {"amount", r.amount},
          {"type", text_json(r.type)},
          {"category", optional_json(r.category)},
          {"account_id", optional_json(r.account_id)},
          {"frequency", text_json(r.frequency)},
          {"next_due_date", text_json(r.next_due_date)},
          {"end_date", optional_json(r.end_date)},
          {"auto_confirm", r.auto_confirm},
          {"active", r.active},
          {"is_bill", r.is_bill},
          {"provider", optional_json(r.provider)},
          {"created_at", optional_json(r.created_at)},
          {"version", r.version}};
}

}  // namespace quor
