// Saving an income or expense as the dialogs enter it: the core checks the fields, converts a
// foreign amount and writes the row (and its repetition) as one unit.
import { invoke } from './bridge';
import type { TransactionEntryArgs } from './commands';

export const PAYMENT_METHODS = ['Cash', 'Debit', 'Credit', 'Points', 'Voucher', 'Other'] as const;

export function saveTransactionEntry(
  entry: TransactionEntryArgs,
): Promise<{ id: number; recurringId: number | null }> {
  return invoke('plugin:finance|save_transaction_entry', entry);
}

// The first check the entry fails, as its message, or null.
export function checkTransactionEntry(entry: TransactionEntryArgs): Promise<string | null> {
  return invoke('plugin:finance|check_transaction_entry', entry);
}

// The warning text for the expense's budget after a save, or null.
export function budgetWarningAfterExpense(
  date: string,
  accountId: number | null,
  category: string,
): Promise<string | null> {
  return invoke('plugin:finance|warn_budget_after_expense', { date, accountId, category });
}
