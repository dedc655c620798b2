// The JSON face of the ledger: argument keys in lowerCamel, answers as records. An argument
// the caller leaves out takes its default; a null is stored as NULL.
#include "core/ledger/ledger_commands.h"

#include "core/ledger/attachments.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_card_deletion.h"
#include "core/ledger/ledger_json.h"
#include "core/ledger/ledger_transactions.h"
#include "core/ledger/ledger_transfers.h"
#include "core/sqlite/json_values.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"
#include "core/store/shown_write.h"
#include "core/store/store_command.h"

namespace quor {
namespace {

using Id = std::int64_t;

// The operation works in two stages: it turns the arguments into a StoreWork, which is later run
// with a connection. Commands below therefore read their arguments in the outer lambda and touch
// the database only in the inner one.
void add_read(CommandSet& set, DataStore& store, std::string name, StoreOperation operation) {
  set.add(store_command(store, std::move(name), Access::read, std::move(operation)));
}

// Anything that changes rows is registered here or through add_deleting, which asks for the same
// access.
void add_write(CommandSet& set, DataStore& store, std::string name, StoreOperation operation) {
  set.add(store_command(store, std::move(name), Access::write, std::move(operation)));
}

// A write whose answer lists the attachment files of the rows it deleted: they are removed
// once its transaction has committed.
void add_deleting(CommandSet& set, DataStore& store, std::string name, StoreOperation operation) {
  // The file removal wraps the whole store command instead of running inside it. Files removed
  // within the transaction would stay lost if it rolled back, while their rows came back.
  set.add(removing_deleted_files(
      store_command(store, std::move(name), Access::write, std::move(operation))));
}

// A setter of one or more columns of a card as its page showed it, answering the UPDATE's
// result.
void add_setter(CommandSet& set, DataStore& store, std::string name,
                std::function<std::function<ExecuteResult(Connection&, Id)>(const Args&)> read) {
  // Three layers meet here: read takes the arguments and returns the write, shown_write supplies
  // the id of the card, and the innermost lambda turns the result into JSON. A setter passed in
  // therefore never reads the id itself.
  add_write(set, store, std::move(name),
            shown_write(records::card, [read = std::move(read)](const Args& args) -> ShownWork {
              // read runs while the closure is being built, so a missing required argument fails
              // before the write is called.
              return [write = read(args)](Connection& db, Id id) -> Json {
                return execute_result_json(write(db, id));
              };
            }));
}

// The inner lambdas capture values, not the Args reference, because they run after the outer call
// has returned.
void add_account_commands(CommandSet& set, DataStore& store) {
  add_read(set, store, "list_accounts", [](const Args&) -> StoreWork {
    return [](Connection& db) { return list_json(list_accounts(db), account_json); };
  });
  add_read(set, store, "list_accounts_with_balances", [](const Args&) -> StoreWork {
    return [](Connection& db) {
      return list_json(list_accounts_with_balances(db), account_with_balance_json);
    };
  });
  add_write(set, store, "create_account", [](const Args& args) -> StoreWork {
    NewAccount account;
    account.name = args.required<std::string>("name");
    account.type = args.required<std::string>("type");
    account.color = args.required<std::string>("color");
    // read_field is given the member itself, so an argument left out keeps the initialiser of
    // NewAccount: a starting balance of 0, no purpose, segment "personal".
    read_field(args, "startingBalance", account.starting_balance);
    read_field(args, "purpose", account.purpose);
    read_field(args, "segment", account.segment);
    return [account](Connection& db) { return execute_result_json(create_account(db, account)); };
  });
  // The edit starts from its defaults, not from the stored card, so the caller must send purpose
  // and segment even when they are unchanged. Left out, they become no purpose and "personal". A
  // startingBalance isn't read, since an edit can't change it.
  add_setter(set, store, "update_account", [](const Args& args) {
    AccountEdit edit;
    edit.name = args.required<std::string>("name");
    edit.type = args.required<std::string>("type");
    edit.color = args.required<std::string>("color");
    read_field(args, "purpose", edit.purpose);
    read_field(args, "segment", edit.segment);
    return [edit](Connection& db, Id id) { return update_account(db, id, edit); };
  });
  // Without a purpose the setter receives nullopt, which clears the column. The optional amounts
  // and dates in the setters below work the same way.
  add_setter(set, store, "set_account_purpose", [](const Args& args) {
    return [purpose = args.optional<std::string>("purpose")](Connection& db, Id id) {
      return set_account_purpose(db, id, purpose);
    };
  });
  add_setter(set, store, "set_account_color", [](const Args& args) {
    return [color = args.required<std::string>("color")](Connection& db, Id id) {
      return set_account_color(db, id, color);
    };
  });
  // The three interest columns are written together. Only the rate may be absent; the type and
  // frequency are required even when the rate is being cleared.
  add_setter(set, store, "set_account_interest", [](const Args& args) {
    return [rate = args.optional<double>("rate"), type = args.required<std::string>("interestType"),
            frequency = args.required<std::string>("compoundFrequency")](Connection& db, Id id) {
      return set_account_interest(db, id, rate, type, frequency);
    };
  });
  add_setter(set, store, "set_account_credit_monthly_payment", [](const Args& args) {
    return [amount = args.optional<double>("amount")](Connection& db, Id id) {
      return set_account_credit_monthly_payment(db, id, amount);
    };
  });
  add_setter(set, store, "set_account_card_expiry", [](const Args& args) {
    return [date = args.optional<std::string>("date")](Connection& db, Id id) {
      return set_account_card_expiry(db, id, date);
    };
  });
  add_setter(set, store, "set_account_overdraft_limit", [](const Args& args) {
    return [limit = args.optional<double>("limit")](Connection& db, Id id) {
      return set_account_overdraft_limit(db, id, limit);
    };
  });
  // Left out, hidden counts as false, so the command then shows the card again.
  add_setter(set, store, "set_account_hidden", [](const Args& args) {
    return [hidden = args.value_or<bool>("hidden", false)](Connection& db, Id id) {
      return set_account_hidden(db, id, hidden);
    };
  });
  add_setter(set, store, "set_account_loyalty", [](const Args& args) {
    // Filled by position, so the order must stay that of the LoyaltySettings members. Swapping the
    // two strings or the two numbers would still compile.
    LoyaltySettings loyalty{args.optional<std::string>("program"), args.required<double>("points"),
                            args.optional<std::string>("expiry"),
                            args.required<double>("conversionRate")};
    return [loyalty](Connection& db, Id id) { return set_account_loyalty(db, id, loyalty); };
  });
  // This setter returns nothing, so it can't go through add_setter, which expects an
  // ExecuteResult; the answer is null. All three terms are written at once, so a caller changing
  // one must send the other two as well or they are cleared.
  add_write(set, store, "set_account_credit_terms",
            shown_write(records::card, [](const Args& args) -> ShownWork {
              return [limit = args.optional<double>("creditLimit"),
                      minimum = args.optional<double>("minPaymentAmount"),
                      due = args.optional<std::string>("minPaymentDueDate")](Connection& db,
                                                                             Id id) -> Json {
                set_account_credit_terms(db, id, limit, minimum, due);
                return nullptr;
              };
            }));
  // Registered directly for the same reason as the credit terms: there is no result to answer
  // with.
  add_write(set, store, "set_account_spending_limit",
            shown_write(records::card, [](const Args& args) -> ShownWork {
              return [limit = args.optional<double>("limit")](Connection& db, Id id) -> Json {
                set_account_spending_limit(db, id, limit);
                return nullptr;
              };
            }));
  // The cascade returns the stored files of the attachment rows it deleted, and they are answered
  // under deletedFilePaths. That list has to be collected before the rows go, so it can't be
  // rebuilt afterwards.
  add_deleting(set, store, "delete_account_cascade",
               shown_write(records::card, [](const Args&) -> ShownWork {
                 return [](Connection& db, Id id) -> Json {
                   return {{"deletedFilePaths", paths_json(delete_account_cascade(db, id))}};
                 };
               }));
}

// The fields that adding and editing share; the keys are the operation's parameter names.
void read_edit(const Args& args, TransactionEdit& edit) {
  // The four required fields come first; the rest keep the value edit already holds when their key
  // is absent. Adding and updating both pass a fresh object, so that value is the member's default
  // and not what the database holds.
  edit.date = args.required<std::string>("date");
  edit.description = args.required<std::string>("description");
  edit.amount = args.required<double>("amount");
  edit.type = args.required<std::string>("type");
  read_field(args, "category", edit.category);
  // The presence test keeps apart two cases: an absent key leaves account_id alone, while a null
  // is assigned and means no card.
  if (args.has("accountId")) edit.account_id = optional_id_in(args, "accountId");
  read_field(args, "taxAmount", edit.tax_amount);
  read_field(args, "shippingAmount", edit.shipping_amount);
  read_field(args, "originalCurrency", edit.original_currency);
  read_field(args, "originalAmount", edit.original_amount);
  read_field(args, "rate", edit.exchange_rate);
  read_field(args, "store", edit.store);
  read_field(args, "isAtm", edit.is_atm);
  read_field(args, "isFee", edit.is_fee);
  read_field(args, "quantity", edit.quantity);
  read_field(args, "lineNote", edit.line_note);
  read_field(args, "paymentMethod", edit.payment_method);
  read_field(args, "pointsUsed", edit.points_used);
}

// A filter field applies only when it is present and not null, empty, zero or false.
bool applies(const Args& filter, std::string_view key) {
  // Must come before the lookup, because the JSON library defines no result for indexing a const
  // object with an absent key.
  if (!filter.has(key)) return false;
  const Json& value = filter.json()[std::string(key)];
  // JSON false and 0 are different types and don't compare equal, so each needs its own test. With
  // {"accountId": 0, "search": ""} neither field narrows the list, whereas the text "0" would
  // count as a real search.
  return !(value.is_null() || value == false || value == "" || value == 0);
}

// Without a filter argument an empty object stands in, no field applies, and the result restricts
// nothing.
TransactionFilter read_filter(const Args& args) {
  TransactionFilter filter;
  // The nested object gets its own Args so the same readers work on it; the command name goes
  // along with it.
  const Args fields(args.command(), args.optional<Json>("filter").value_or(Json::object()));
  if (applies(fields, "accountId")) filter.account_id = id_in(fields, "accountId");
  if (applies(fields, "type")) filter.type = fields.required<std::string>("type");
  if (applies(fields, "from")) filter.from = fields.required<std::string>("from");
  if (applies(fields, "to")) filter.to = fields.required<std::string>("to");
  if (applies(fields, "search")) filter.search = fields.required<std::string>("search");
  return filter;
}

void add_transaction_commands(CommandSet& set, DataStore& store) {
  add_read(set, store, "list_transactions", [](const Args&) -> StoreWork {
    return [](Connection& db) { return list_json(list_transactions(db), transaction_json); };
  });
  // A limit left out stays nullopt instead of becoming a number chosen here, while the offset
  // starts at 0.
  add_read(set, store, "list_transactions_page", [](const Args& args) -> StoreWork {
    return [limit = args.optional<Id>("limit"), offset = args.value_or<Id>("offset", 0),
            filter = read_filter(args)](Connection& db) {
      return list_json(list_transactions_page(db, limit, offset, filter), transaction_json);
    };
  });
  add_write(set, store, "add_transaction", [](const Args& args) -> StoreWork {
    TransactionInput input;
    // TransactionInput is accepted as a TransactionEdit, so both commands share one reader. Only
    // pointsEarned is read separately, and update_transaction doesn't take it.
    read_edit(args, input);
    read_field(args, "pointsEarned", input.points_earned);
    return [input](Connection& db) { return execute_result_json(add_transaction(db, input)); };
  });
  // The edit replaces the whole set of fields. If the caller leaves out store, for example, the
  // edit carries the default and not the store the row had.
  add_write(set, store, "update_transaction", [](const Args& args) -> StoreWork {
    TransactionEdit edit;
    read_edit(args, edit);
    return [shown = shown_arg(args), edit](Connection& db) {
      return execute_result_json(update_transaction(db, shown, edit));
    };
  });
  // If the row is a leg of a transfer, its partner is deleted with it, so more rows may go than
  // the one named.
  add_deleting(set, store, "delete_transaction", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) {
      return deletion_json(delete_transaction(db, shown));
    };
  });
  add_deleting(set, store, "delete_transactions", [](const Args& args) -> StoreWork {
    return [rows = shown_list_arg(args, "rows")](Connection& db) -> Json {
      // With no Deletion to report the answer is null rather than an object with an empty list, so
      // callers must accept both forms.
      std::optional<Deletion> deletion = delete_transactions(db, rows);
      return deletion ? deletion_json(*deletion) : Json(nullptr);
    };
  });
}

// Pair keys are compared as stored: text keys, and numbers written by older versions.
std::string pair_key(const Args& args) {
  // Both forms end up as text: the number 17 and the string "17" give the same key. A fraction or
  // an object is refused, and the error names the type that was found.
  Json key = args.required<Json>("pairId");
  if (key.is_number_integer()) return std::to_string(key.get<Id>());
  if (key.is_string()) return key.get<std::string>();
  throw args.invalid("pairId", "expected a string, found " + std::string(key.type_name()));
}

// The description is left to the callers because they treat a missing one differently: creating
// keeps the default of TransferInput, editing passes an empty text.
TransferInput read_transfer(const Args& args) {
  TransferInput transfer;
  transfer.date = args.required<std::string>("date");
  transfer.from_account_id = id_in(args, "fromAccountId");
  transfer.to_account_id = id_in(args, "toAccountId");
  transfer.amount = args.required<double>("amount");
  return transfer;
}

void add_transfer_commands(CommandSet& set, DataStore& store) {
  add_write(set, store, "create_transfer", [](const Args& args) -> StoreWork {
    TransferInput transfer = read_transfer(args);
    read_field(args, "description", transfer.description);
    return [transfer](Connection& db) -> Json {
      return {{"transferPairId", create_transfer(db, transfer)}};
    };
  });
  // An edit or deletion names the leg its page showed, {"id", "version"}.
  add_deleting(set, store, "update_transfer", [](const Args& args) -> StoreWork {
    TransferInput transfer = read_transfer(args);
    transfer.description = args.value_or<std::string>("description", "");
    return [shown = shown_arg(args), transfer](Connection& db) -> Json {
      // Editing can yield another pair key, so the answer carries the one that is valid from now
      // on. It also lists files, which is why an edit is registered as a deleting command.
      TransferReplacement replaced = update_transfer(db, shown, transfer);
      return {{"transferPairId", replaced.transfer_pair_id},
              {"deletedFilePaths", paths_json(replaced.deleted_file_paths)}};
    };
  });
  // Does the same as delete_transaction: naming either leg removes the pair, and the version check
  // applies to the leg that was shown.
  add_deleting(set, store, "delete_transfer_pair", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) {
      return deletion_json(delete_transaction(db, shown));
    };
  });
  // Looks the legs up by pair key alone; unlike an edit, it needs no shown version.
  add_read(set, store, "list_transfer_legs", [](const Args& args) -> StoreWork {
    return [key = pair_key(args)](Connection& db) {
      return list_json(list_transfer_legs(db, key), transaction_json);
    };
  });
}

void add_document_commands(CommandSet& set, DataStore& store) {
  add_read(set, store, "list_documents", [](const Args& args) -> StoreWork {
    return [id = id_in(args, "transactionId")](Connection& db) {
      return list_json(list_documents(db, id), document_json);
    };
  });
  add_write(set, store, "add_document", [](const Args& args) -> StoreWork {
    // Filled by position in the order of the NewDocument members. The 0 holds the place of the
    // file size and remains if fileSize is left out.
    NewDocument document{id_in(args, "transactionId"),
                         args.required<std::string>("filename"),
                         args.required<std::string>("originalName"),
                         args.required<std::string>("mimeType"),
                         0,
                         args.required<std::string>("filePath")};
    read_field(args, "fileSize", document.file_size);
    return [document](Connection& db) -> Json {
      add_document(db, document);
      return nullptr;
    };
  });
  // Registered as a plain write, so no file is removed by this command itself; the caller gets
  // back whatever delete_document returns.
  add_write(set, store, "delete_document", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) { return Json(delete_document(db, shown)); };
  });
}

}  // namespace

// The only function here visible outside the file. A helper that registers a new group of commands
// has to be called from here, or its commands never reach the set.
void add_ledger_commands(CommandSet& set, DataStore& store) {
  add_account_commands(set, store);
  add_transaction_commands(set, store);
  add_transfer_commands(set, store);
  add_document_commands(set, store);
}

}  // namespace quor
