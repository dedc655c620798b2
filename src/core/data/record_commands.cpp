// The JSON face of the journal, tax-free savings contributions, medical aid settings, saved tax
// simulations and dismissed notifications.
#include "core/data/dismissed_alerts.h"
#include "core/data/journal_entries.h"
#include "core/data/medical_aid.h"
#include "core/data/planning_commands.h"
#include "core/data/planning_json.h"
#include "core/data/tax_simulations.h"
#include "core/data/tfsa_contributions.h"

namespace quor {
namespace {

// Serves both create and update, so both require date, title and content. The reminder flag is
// read as a number, 0 when left out; mood and reminderAt stay empty. The initializers must keep
// the member order of JournalEntryFields.
JournalEntryFields journal_arg(const Args& args) {
  return {.date = args.required<std::string>("date"),
          .title = args.required<std::string>("title"),
          .content = args.required<std::string>("content"),
          .mood = args.optional<std::string>("mood"),
          .reminder_at = args.optional<std::string>("reminderAt"),
          .reminder_enabled = args.value_or<std::int64_t>("reminderEnabled", 0)};
}

// reminder_enabled goes out as the stored number, so a page gets 0 or 1 and must not compare it
// with true or false.
Json journal_json(const JournalEntry& e) {
  return {{"id", e.id},
          {"date", e.date},
          {"title", e.title},
          {"content", e.content},
          {"mood", or_null(e.mood)},
          {"created_at", or_null(e.created_at)},
          {"reminder_at", or_null(e.reminder_at)},
          {"reminder_enabled", e.reminder_enabled}};
}

// A null description and an empty one are different answers: null was sent as null, while empty
// text is also what a left-out description becomes on the way in.
Json contribution_json(const TfsaContribution& c) {
  return {{"id", c.id},
          {"date", c.date},
          {"amount", c.amount},
          {"description", or_null(c.description)},
          {"account_id", or_null(c.account_id)},
          {"created_at", or_null(c.created_at)}};
}

Json medical_json(const MedicalAidConfig& m) {
  return {{"id", m.id},
          {"tax_year", m.tax_year},
          {"member_count", m.member_count},
          {"monthly_contribution", m.monthly_contribution},
          {"notes", or_null(m.notes)},
          {"created_at", or_null(m.created_at)},
          {"updated_at", or_null(m.updated_at)}};
}

// input_json and result_json are passed on as the stored text. Parsing them is up to the caller,
// who receives a JSON string holding JSON.
Json simulation_json(const TaxSimulation& s) {
  return {{"id", s.id},
          {"label", s.label},
          {"tax_year", s.tax_year},
          {"input_json", s.input_json},
          {"result_json", s.result_json},
          {"created_at", or_null(s.created_at)}};
}

// The medical aid commands use the tax year as their key, in the form "2025/2026", where other
// records use an id. Get and delete take this as their whole reader; both save commands call it
// for one of their values.
std::string tax_year_arg(const Args& args) {
  return args.required<std::string>("taxYear");
}

// The commands without arguments go through run_on_store; the others name a reader first.
// journal_arg and id_arg fit as readers unchanged, and only the update has to combine the two.
void add_journal_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_journal_entries", Access::read, [](Connection& db) {
    return list_json(list_journal_entries(db), journal_json);
  }));
  set.add(read_then_run(store, "create_journal_entry", Access::write, journal_arg,
                        [](Connection& db, const JournalEntryFields& entry) {
                          return execute_result_json(create_journal_entry(db, entry));
                        }));
  set.add(read_then_run(
      store, "update_journal_entry", Access::write,
      [](const Args& args) {
        // The id is read before the fields, and the store step relies on that order: first is the
        // row to change, second its new content.
        return std::pair{id_arg(args), journal_arg(args)};
      },
      [](Connection& db, const std::pair<std::int64_t, JournalEntryFields>& in) {
        return execute_result_json(update_journal_entry(db, in.first, in.second));
      }));
  set.add(read_then_run(store, "delete_journal_entry", Access::write, id_arg,
                        [](Connection& db, std::int64_t id) {
                          return execute_result_json(delete_journal_entry(db, id));
                        }));
}

// Arguments of one contribution on their way to the store step. description has three possible
// states: empty text, some text or none.
struct NewContribution {
  std::string date;
  double amount;
  std::optional<std::string> description;
  std::optional<std::int64_t> account_id;
};

void add_tfsa_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_tfsa_contributions", Access::read, [](Connection& db) {
    return list_json(list_tfsa_contributions(db), contribution_json);
  }));
  set.add(read_then_run(
      store, "add_tfsa_contribution", Access::write,
      [](const Args& args) {
        // text_arg rather than optional, because left out and null differ here: without the key
        // the description is "", with an explicit null it stays null. The amount is required and
        // has no default.
        return NewContribution{args.required<std::string>("date"), args.required<double>("amount"),
                               text_arg(args, "description", ""),
                               args.optional<std::int64_t>("accountId")};
      },
      [](Connection& db, const NewContribution& c) {
        // The contribution writes drop the result of the store call and answer null, so a caller
        // learns neither a row count nor a new id and has to list again to see the effect.
        add_tfsa_contribution(db, c.date, c.amount, c.description, c.account_id);
        return Json(nullptr);
      }));
  set.add(read_then_run(store, "delete_tfsa_contribution", Access::write, id_arg,
                        [](Connection& db, std::int64_t id) {
                          delete_tfsa_contribution(db, id);
                          return Json(nullptr);
                        }));
  // Takes no arguments, so there is no id or tax year to narrow it: one call empties the list. A
  // confirmation has to come from the caller.
  set.add(run_on_store(store, "delete_all_tfsa_contributions", Access::write, [](Connection& db) {
    delete_all_tfsa_contributions(db);
    return Json(nullptr);
  }));
}

// The values of one tax year, saved as a whole; notes is the only one that may be missing.
struct MedicalAidSetting {
  std::string tax_year;
  std::int64_t member_count;
  double monthly_contribution;
  std::optional<std::string> notes;
};

void add_medical_aid_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(store, "get_medical_aid_config", Access::read, tax_year_arg,
                        [](Connection& db, const std::string& tax_year) {
                          // A year without a saved setting is an ordinary case and answers null,
                          // not an error.
                          auto config = get_medical_aid_config(db, tax_year);
                          return config ? medical_json(*config) : Json(nullptr);
                        }));
  set.add(read_then_run(
      store, "save_medical_aid_config", Access::write,
      [](const Args& args) {
        // memberCount is read as a whole number and monthlyContribution as a double. Both are
        // required on every save, so changing just one still means sending the other.
        return MedicalAidSetting{tax_year_arg(args), args.required<std::int64_t>("memberCount"),
                                 args.required<double>("monthlyContribution"),
                                 args.optional<std::string>("notes")};
      },
      [](Connection& db, const MedicalAidSetting& m) {
        // Saving covers both the first setting of a year and a later change: a second save for
        // 2025/2026 overwrites the row, which is why there is no separate update command.
        return execute_result_json(save_medical_aid_config(db, m.tax_year, m.member_count,
                                                           m.monthly_contribution, m.notes));
      }));
  set.add(read_then_run(store, "delete_medical_aid_config", Access::write, tax_year_arg,
                        [](Connection& db, const std::string& tax_year) {
                          return execute_result_json(delete_medical_aid_config(db, tax_year));
                        }));
}

// Input and result are already text here. The conversion from JSON happens in the reader, so the
// store step handles strings only.
struct NewSimulation {
  std::string label;
  std::string tax_year;
  std::string input_json;
  std::string result_json;
};

void add_tax_simulation_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_tax_simulations", Access::read, [](Connection& db) {
    return list_json(list_tax_simulations(db), simulation_json);
  }));
  set.add(read_then_run(
      store, "save_tax_simulation", Access::write,
      [](const Args& args) {
        // Reading as Json accepts values of any shape, for instance the list [1, 2] as a result,
        // and dump() writes them compactly, here as "[1,2]". Their content is not checked against
        // a layout, so fields can be added on the page without a change here.
        return NewSimulation{args.required<std::string>("label"), tax_year_arg(args),
                             args.required<Json>("input").dump(),
                             args.required<Json>("result").dump()};
      },
      [](Connection& db, const NewSimulation& s) {
        return execute_result_json(
            save_tax_simulation(db, s.label, s.tax_year, s.input_json, s.result_json));
      }));
  set.add(read_then_run(store, "delete_tax_simulation", Access::write, id_arg,
                        [](Connection& db, std::int64_t id) {
                          return execute_result_json(delete_tax_simulation(db, id));
                        }));
}

// There is a command to dismiss and one to list, but none to take a dismissal back.
void add_dismissed_alert_commands(CommandSet& set, DataStore& store) {
  // The answer is a plain array of keys such as "budget-3-2025-03", not of records, so no
  // converter is needed.
  set.add(run_on_store(store, "list_dismissed_alert_keys", Access::read,
                       [](Connection& db) { return Json(list_dismissed_alert_keys(db)); }));
  set.add(read_then_run(
      store, "dismiss_alert", Access::write,
      [](const Args& args) { return args.required<std::string>("key"); },
      [](Connection& db, const std::string& key) {
        // Dismissing the same key again is allowed and keeps a single row, so a caller need not
        // check the list first.
        return execute_result_json(dismiss_alert(db, key));
      }));
}

}  // namespace

// Registers the five groups of this translation unit. They share the set but no other state, and
// each command name is added once.
void add_record_commands(CommandSet& set, DataStore& store) {
  add_journal_commands(set, store);
  add_tfsa_commands(set, store);
  add_medical_aid_commands(set, store);
  add_tax_simulation_commands(set, store);
  add_dismissed_alert_commands(set, store);
}

}  // namespace quor
