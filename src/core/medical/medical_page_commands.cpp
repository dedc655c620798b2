// The JSON face of the medical aid page. No rules here.
#include "core/medical/medical_page_commands.h"

#include "core/medical/medical_form.h"
#include "core/medical/medical_overview.h"
#include "core/platform/clock.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

Json transaction_json(const MedicalTransaction& t) {
  return {{"id", t.id},
          {"date", text_json(t.date)},
          {"description", text_json(t.description)},
          {"store", optional_json(t.store)},
          {"amount", t.amount},
          {"type", text_json(t.type)},
          {"isRefund", t.is_refund}};
}

// The total covers all the month's rows and the list only those within the page's limit, so the
// listed amounts need not add up to it.
Json month_json(const MedicalMonth& m) {
  return {{"month", text_json(m.month)},
          {"total", m.total},
          {"transactions", list_json(m.transactions, transaction_json)}};
}

// The current year is marked separately from the chosen one, which the overview sends as taxYear;
// the two differ when an earlier year is open.
Json years_json(const MedicalOverview& o) {
  return list_json(o.year_keys, [&](const std::string& key) {
    return Json{{"key", key}, {"isCurrent", key == o.current_key}};
  });
}

// Needs an overview whose year has its rules set, as medical_overview returns it, because the
// credit rates are read through that pointer. Null in a contribution figure means its text was not
// a number, which the page must not take for 0.
Json to_json(const MedicalOverview& o) {
  const finance::MedicalCreditRates& rates = o.year.rules->medical_credit;
  return {{"currency", o.currency},
          {"years", years_json(o)},
          {"taxYear", o.year.key},
          {"startDate", o.year.start_date},
          {"endDate", o.year.end_date},
          {"firstTwoMembers", rates.first_two_members},
          {"additionalDependant", rates.additional_dependant},
          {"firstRateMembers", o.credit_split.first_two},
          {"furtherRateMembers", o.credit_split.further},
          {"saved", o.saved ? shown_json(*o.saved) : Json(nullptr)},
          {"members", o.members},
          {"contribution", text_json(o.contribution)},
          {"contributionValue", optional_json(o.contribution_value)},
          {"notes", text_json(o.notes)},
          {"annualCredit", o.annual_credit},
          {"monthlyCredit", o.monthly_credit},
          {"effectiveMonthlyCost", optional_json(o.effective_monthly_cost)},
          {"monthsElapsed", o.months_elapsed},
          {"medicalSpend", o.medical_spend},
          {"contributionsPaid", optional_json(o.contributions_paid)},
          {"creditReceived", o.credit_received},
          {"outOfPocket", optional_json(o.out_of_pocket)},
          {"transactionCount", o.transaction_count},
          {"months", list_json(o.months, month_json)}};
}

}  // namespace

// Registers reading and saving the page. Each handler first reads its arguments and then returns
// the work, which receives the connection when it is run.
CommandSet medical_commands(DataStore& store) {
  CommandSet set("medical");
  set.add(store_command(store, "medical_overview", Access::read, [](const Args& args) -> StoreWork {
    // All three arguments may be left out, and each missing one falls back on its own, so a page
    // can send just the field that was edited.
    MedicalForm form{args.optional<std::string>("taxYear"), args.optional<std::int64_t>("members"),
                     args.optional<std::string>("contribution")};
    // The form is captured by copy because the returned work outlives this call. The date is taken
    // once, when the work is made, so the list of years and the elapsed months cannot disagree
    // around midnight.
    return [form, today = require_civil_date(today_string(), "Today")](Connection& db) {
      return to_json(medical_overview(db, form, today));
    };
  }));
  set.add(
      store_command(store, "save_medical_aid", Access::write, [](const Args& args) -> StoreWork {
        // A save needs the year and the members spelled out, with no fallback to stored values.
        // The contribution and notes stay as typed, and save_medical_aid checks and trims them.
        MedicalAidForm form{args.required<std::string>("taxYear"), optional_shown_arg(args),
                            args.required<std::int64_t>("members"), field_arg(args, "contribution"),
                            field_arg(args, "notes")};
        return [form, today = require_civil_date(today_string(), "Today")](Connection& db) {
          // Answers the id and version after the write, which the page must send as its shown
          // record with the next save.
          return shown_json(save_medical_aid(db, form, today));
        };
      }));
  return set;
}

// Binds the commands to the program's own store; the overload above takes whichever store it is
// given.
CommandSet medical_commands() {
  return medical_commands(data_store());
}

}  // namespace quor
