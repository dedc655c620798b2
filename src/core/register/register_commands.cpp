// The JSON face of the register. Every command that filters takes {"filter": {...}} with the
// keys accountId, segment, category, store, type, from, to and search; a key left out, null or
// (for the dates) empty keeps every row. The bulk delete takes the selected rows as the page
// showed them, {"rows": [{"id", "version"}, ...]}; the count of a selection takes their ids.
#include "core/register/register_commands.h"

#include "core/ledger/attachments.h"
#include "core/ledger/ledger_json.h"
#include "core/register/register_reads.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

using Id = std::int64_t;

constexpr Id kMaxPage = 200;

std::optional<std::string> date_field(const Args& fields, std::string_view key) {
  std::optional<std::string> date = fields.optional<std::string>(key);
  return date && date->empty() ? std::nullopt : date;
}

RegisterFilter read_filter(const Args& args) {
  const Args fields(args.command(), args.value_or<Json>("filter", Json::object()));
  RegisterFilter filter;
  filter.account_id = optional_id_in(fields, "accountId");
  filter.segment = fields.optional<std::string>("segment");
  filter.category = fields.optional<std::string>("category");
  filter.store = fields.optional<std::string>("store");
  filter.type = fields.optional<std::string>("type");
  filter.from = date_field(fields, "from");
  filter.to = date_field(fields, "to");
  filter.search = fields.value_or<std::string>("search", "");
  check_register_filter(filter);
  return filter;
}

struct Selection {
  RegisterFilter filter;
  std::vector<Id> ids;
};

Selection read_selection(const Args& args) {
  return {read_filter(args), id_list_arg(args, "ids")};
}

// The selected rows as the page showed them, under "rows".
struct ShownSelection {
  RegisterFilter filter;
  std::vector<ShownRecord> rows;
};

ShownSelection read_shown_selection(const Args& args) {
  return {read_filter(args), shown_list_arg(args, "rows")};
}

Json row_json(const RegisterRow& row) {
  Json json = transaction_json(row.transaction);
  json["has_documents"] = row.has_documents;
  return json;
}

struct PageRequest {
  RegisterFilter filter;
  Id offset = 0;
  Id limit = 50;
};

void add_reads(CommandSet& set, DataStore& store) {
  set.add(read_then_run(
      store, "register_page", Access::read,
      [](const Args& args) {
        PageRequest request{read_filter(args), args.value_or<Id>("offset", 0),
                            args.value_or<Id>("limit", 50)};
        // A page is bounded: the register never reads the whole table through it.
        if (request.limit < 1 || request.limit > kMaxPage)
          throw args.invalid("limit", "expected 1 to " + std::to_string(kMaxPage) + " rows");
        if (request.offset < 0) throw args.invalid("offset", "expected 0 or more");
        return request;
      },
      [](Connection& db, const PageRequest& request) {
        return list_json(register_page(db, request.filter, request.offset, request.limit),
                         row_json);
      }));
  set.add(read_then_run(
      store, "register_totals", Access::read, read_filter,
      [](Connection& db, const RegisterFilter& filter) -> Json {
        RegisterTotals totals = register_totals(db, filter);
        return {{"matching", totals.matching}, {"total", totals.amount}, {"all", totals.all}};
      }));
  set.add(read_then_run(store, "count_selected_in_filter", Access::read, read_selection,
                        [](Connection& db, const Selection& selection) {
                          return Json(count_selected(db, selection.filter, selection.ids));
                        }));
  set.add(run_on_store(store, "register_choices", Access::read, [](Connection& db) -> Json {
    RegisterChoices choices = register_choices(db);
    return {
        {"categories", choices.categories}, {"stores", choices.stores}, {"titles", choices.titles}};
  }));
}

}  // namespace

void add_register_commands(CommandSet& set, DataStore& store) {
  add_reads(set, store);
  set.add(removing_deleted_files(read_then_run(
      store, "delete_selected_in_filter", Access::write, read_shown_selection,
      [](Connection& db, const ShownSelection& selection) -> Json {
        SelectedDeletion deletion = delete_selected(db, selection.filter, selection.rows);
        return {{"deleted", deletion.deleted},
                {"deletedFilePaths", paths_json(deletion.deleted_file_paths)}};
      })));
}

}  // namespace quor
