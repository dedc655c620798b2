/*
 * Turns ledger records into the JSON objects sent to the pages. Text goes through text_json and
 * optional fields through optional_json, while plain numbers and flags are placed directly. Larger
 * answers start from a smaller builder's object and gain a key, so a change to account_json also
 * shows in account_with_balance_json. Nothing here reads the database; each function works only
 * from the record it is given.
 */
#include "core/ledger/ledger_json.h"

#include "core/sqlite/json_values.h"
#include "core/store/field_json.h"

namespace quor {

// The keys are listed by hand, so a member added to Account stays out of the answer until it gets
// an entry here.
Json account_json(const Account& a) {
  return {{"id", a.id},
          {"name", text_json(a.name)},
          {"type", text_json(a.type)},
          {"color", text_json(a.color)},
          {"starting_balance", a.starting_balance},
          {"interest_rate", optional_json(a.interest_rate)},
          {"interest_type", text_json(a.interest_type)},
          {"compound_frequency", text_json(a.compound_frequency)},
          {"credit_monthly_payment", optional_json(a.credit_monthly_payment)},
          {"purpose", optional_json(a.purpose)},
          {"overdraft_limit", optional_json(a.overdraft_limit)},
          {"credit_limit", optional_json(a.credit_limit)},
          {"min_payment_amount", optional_json(a.min_payment_amount)},
          {"min_payment_due_date", optional_json(a.min_payment_due_date)},
          {"spending_limit", optional_json(a.spending_limit)},
          {"created_at", optional_json(a.created_at)},
          {"card_expiry_date", optional_json(a.card_expiry_date)},
          {"hidden", a.hidden},
          {"loyalty_program", optional_json(a.loyalty_program)},
          {"loyalty_points", a.loyalty_points},
          {"points_expiry", optional_json(a.points_expiry)},
          {"points_conversion_rate", a.points_conversion_rate},
          {"segment", text_json(a.segment)},
          {"version", a.version}};
}

Json account_with_balance_json(const AccountWithBalance& account) {
  Json json = account_json(account);
  // Set beside the account's own keys rather than around them, so a reader of account_json's keys
  // finds them in the same place here.
  json["balance"] = account.balance;
  return json;
}

// Transaction inherits its editable fields from TransactionEdit and points_earned from
// TransactionInput; all of them land in one flat object. The amount keeps its stored sign, so an
// expense of 100 goes out as -100.
Json transaction_json(const Transaction& t) {
  return {{"id", t.id},
          {"date", text_json(t.date)},
          {"description", text_json(t.description)},
          {"amount", t.amount},
          {"type", text_json(t.type)},
          {"category", optional_json(t.category)},
          {"account_id", optional_json(t.account_id)},
          {"transfer_pair_id", optional_json(t.transfer_pair_id)},
          {"tax_amount", t.tax_amount},
          {"shipping_amount", t.shipping_amount},
          {"original_currency", optional_json(t.original_currency)},
          {"original_amount", optional_json(t.original_amount)},
          {"exchange_rate", optional_json(t.exchange_rate)},
          {"store", optional_json(t.store)},
          {"is_atm", t.is_atm},
          {"is_fee", t.is_fee},
          {"quantity", optional_json(t.quantity)},
          {"line_note", optional_json(t.line_note)},
          {"payment_method", optional_json(t.payment_method)},
          {"points_used", t.points_used},
          {"points_earned", t.points_earned},
          {"created_at", optional_json(t.created_at)},
          {"version", t.version}};
}

Json document_json(const Document& d) {
  return {{"id", d.id},
          {"transaction_id", d.transaction_id},
          {"filename", text_json(d.filename)},
          {"original_name", text_json(d.original_name)},
          {"mime_type", text_json(d.mime_type)},
          {"file_size", d.file_size},
          {"file_path", text_json(d.file_path)},
          {"created_at", optional_json(d.created_at)},
          {"version", d.version}};
}

// Also used by deletion_json, so a path list has the same form whether sent alone or inside a
// deletion.
Json paths_json(const std::vector<std::string>& paths) {
  return text_list_json(paths);
}

// The three keys match those of account_json, so code that shows a card's name and color can read
// either object.
Json card_label_json(const CardLabel& card) {
  return {{"id", card.id}, {"name", text_json(card.name)}, {"color", text_json(card.color)}};
}

Json deletion_json(const Deletion& deletion) {
  Json json = execute_result_json(deletion.result);
  // Set even when no files went with the rows, so a reader need not test for the key.
  json["deletedFilePaths"] = paths_json(deletion.deleted_file_paths);
  return json;
}

}  // namespace quor
