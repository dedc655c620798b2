// The JSON face of income allocation: the previews and the apply, and the preset editor's sum
// and save.
#include "core/distribution/income_allocation_commands.h"

#include "core/distribution/allocation_preset_editor.h"
#include "core/distribution/distribution_json.h"
#include "core/distribution/income_allocation.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// A share the split doesn't have is left out rather than sent as null, so a reader can tell the
// kind of split by which key is present.
Json split_json(const AllocationSplit& split) {
  Json out = {{"accountId", split.account_id}};
  if (split.percent) out["percent"] = *split.percent;
  if (split.amount) out["amount"] = *split.amount;
  return out;
}

// "unallocated" is passed on unclamped, so a preset that allocates more than the income arrives as
// a negative number.
Json preview_json(const AllocationPreview& preview) {
  return {{"total", preview.total},
          {"lines", list_json(preview.lines,
                              [](const AllocationLine& line) {
                                return Json{{"accountId", line.account_id},
                                            {"accountName", line.account_name},
                                            {"accountColor", line.account_color},
                                            {"amount", line.amount},
                                            {"percent", line.percent},
                                            {"fixed", line.fixed}};
                              })},
          {"unallocated", preview.unallocated}};
}

// The id and version go out so that the apply can send them back as "presetId" and
// "presetVersion", which is how a preset changed in between is noticed.
Json preset_preview_json(const PresetPreview& p) {
  return {{"id", p.preset.id},
          {"version", p.preset.version},
          {"name", p.preset.name},
          {"splits", list_json(p.preset.splits, split_json)},
          {"preview", preview_json(p.preview)}};
}

// The income row as the dialog showed it: "incomeId" with its "incomeVersion", or neither.
std::optional<ShownRecord> optional_income(const Args& args) {
  // The id decides: without it the version is not looked at and the allocation runs with no check
  // on the income row.
  const std::optional<std::int64_t> id = optional_id_in(args, "incomeId");
  if (!id) return std::nullopt;
  return ShownRecord{*id, version_in(args, "incomeVersion")};
}

// The amount and date are used as sent and not read again from the income row. When the income is
// given, its version check is what ties them to the stored row.
AllocationRequest allocation_arg(const Args& args) {
  return {.preset = {id_in(args, "presetId"), version_in(args, "presetVersion")},
          .shown_cards = id_list_arg(args, "cardIds"),
          .source_account_id = id_in(args, "sourceAccountId"),
          .amount = args.required<double>("amount"),
          .date = args.required<std::string>("date"),
          .income = optional_income(args)};
}

// Carries the editor's input from the argument step to the save. The splits stay rows as typed,
// not finished AllocationSplits, so the save can check them and answer with a message.
struct EditedPreset {
  std::optional<ShownRecord> shown;
  std::string name;
  std::vector<DistributionRow> splits;
};

}  // namespace

void add_income_allocation_commands(CommandSet& set, DataStore& store) {
  // The whole preset list is previewed in one call, and the amount is the only input it needs.
  set.add(read_then_run(
      store, "allocation_previews", Access::read,
      [](const Args& args) { return args.required<double>("amount"); },
      [](Connection& db, double amount) {
        return list_json(allocation_previews(db, amount), preset_preview_json);
      }));
  set.add(read_then_run(store, "apply_allocation", Access::write, allocation_arg,
                        [](Connection& db, const AllocationRequest& in) {
                          // There is no checkMessage in this answer: whatever apply_allocation
                          // refuses is thrown, so a result means the transfers are stored.
                          AllocationApplied applied = apply_allocation(db, in);
                          return Json{{"moved", applied.moved}, {"accounts", applied.accounts}};
                        }));
  // Added directly, without read_then_run, because the sum comes from the rows in the call alone
  // and needs no database. The editor can ask for it while its rows are still unsaved.
  set.add("allocation_percent_total", Access::read, [](const Invocation& call) -> Answer {
    return Json{{"total", edited_percent_total(distribution_rows_arg(call.args, "splits"))}};
  });
  set.add(read_then_run(
      store, "save_allocation_preset", Access::write,
      [](const Args& args) {
        return EditedPreset{optional_shown_arg(args), args.required<std::string>("name"),
                            distribution_rows_arg(args, "splits")};
      },
      [](Connection& db, const EditedPreset& in) {
        // Unlike the apply, a failed check comes back here as text in the answer. `shown` passes
        // on the record the editor had open, if one was sent.
        PresetSave save = save_allocation_preset(db, in.shown, in.name, in.splits);
        return Json{{"checkMessage", or_null(save.check_message)}, {"created", save.created}};
      }));
}

}  // namespace quor
