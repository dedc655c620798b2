// The JSON face of the medical aid settings, one per tax year.
#include "core/medical/medical_aid_commands.h"

#include "core/medical/medical_aid.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// The id and version go out with the values because a later save or delete has to send them back
// as the shown record.
Json medical_json(const MedicalAidConfig& m) {
  return {{"id", m.id},
          {"version", m.version},
          {"tax_year", m.tax_year},
          {"member_count", m.member_count},
          {"monthly_contribution", m.monthly_contribution},
          {"notes", or_null(m.notes)},
          {"created_at", or_null(m.created_at)},
          {"updated_at", or_null(m.updated_at)}};
}

std::string tax_year_arg(const Args& args) {
  return args.required<std::string>("taxYear");
}

// The arguments of one save, read in full before the database step runs. Its field order matters:
// the reader below fills it by position.
struct MedicalAidSetting {
  std::string tax_year;
  std::optional<ShownRecord> shown;
  std::int64_t member_count;
  double monthly_contribution;
  std::optional<std::string> notes;
};

}  // namespace

// Each command is given as two steps: one turns the JSON arguments into a plain value, the other
// receives that value with the connection. A missing argument is thus found before any query runs.
void add_medical_aid_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(store, "get_medical_aid_config", Access::read, tax_year_arg,
                        [](Connection& db, const std::string& tax_year) {
                          auto config = get_medical_aid_config(db, tax_year);
                          // A year without a row answers null rather than an error. The explicit
                          // Json gives both branches of the conditional one type.
                          return config ? medical_json(*config) : Json(nullptr);
                        }));
  set.add(read_then_run(
      store, "save_medical_aid_config", Access::write,
      [](const Args& args) {
        // The shown record may be absent here, which means the page showed the year as unsaved and
        // the save should insert.
        return MedicalAidSetting{tax_year_arg(args), optional_shown_arg(args),
                                 args.required<std::int64_t>("memberCount"),
                                 args.required<double>("monthlyContribution"),
                                 args.optional<std::string>("notes")};
      },
      [](Connection& db, const MedicalAidSetting& m) {
        return shown_json(save_medical_aid_config(db, m.tax_year, m.shown, m.member_count,
                                                  m.monthly_contribution, m.notes));
      }));
  set.add(read_then_run(
      store, "delete_medical_aid_config", Access::write,
      [](const Args& args) {
        // A delete requires the shown record, since there is nothing to delete in a year shown as
        // unsaved.
        return std::pair{tax_year_arg(args), shown_arg(args)};
      },
      [](Connection& db, const std::pair<std::string, ShownRecord>& in) {
        return execute_result_json(delete_medical_aid_config(db, in.first, in.second));
      }));
}

}  // namespace quor
