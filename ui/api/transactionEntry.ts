// Saving an income or expense as the dialogs enter it: the core checks the fields, converts a
// foreign amount and writes the row (and its repetition) as one unit. The pages ask for the rate
// as a step of its own, so a rate that cannot be had is told apart from a write that failed.
import { commandsOf } from '../lib/bridge';
import { refusalText } from '../lib/refusal';
import { rowMoved } from './ledger';

// The dialog's fields as typed; see the core's transaction_entry.h for each default.
export type TransactionEntryArgs = {
  id?: number | null;
  // With an id: the row's version as the form showed it.
  version?: number | null;
  type: 'income' | 'expense';
  description: string;
  date: string;
  amount: string;
  category?: string;
  accountId?: number | null;
  paymentMethod?: string | null;
  currency?: string;
  store?: string | null;
  quantity?: string;
  lineNote?: string;
  isAtm?: boolean;
  isFee?: boolean;
  breakdown?: boolean;
  tax?: string;
  shipping?: string;
  // A number, or the points field's text as typed (read by the core; unreadable counts 0).
  pointsUsed?: number | string;
  pointsEarned?: number | string;
  repeat?: boolean;
  // Whose wording the checks use: the dashboard's dialog or the register's in-row editor.
  form?: 'dialog' | 'register';
  frequency?: string;
  endDate?: string | null;
  autoConfirm?: boolean;
  isBill?: boolean;
  provider?: string | null;
};

export type TransactionEntryCommands = {
  'plugin:finance|save_transaction_entry': {
    args: TransactionEntryArgs;
    result: { id: number; recurringId: number | null };
  };
  'plugin:finance|check_transaction_entry': { args: TransactionEntryArgs; result: string | null };
  'plugin:finance|entry_rate': { args: TransactionEntryArgs; result: number | null };
  'plugin:finance|warn_budget_after_expense': {
    args: {
      date: string;
      accountId: number | null;
      category: string;
      segment?: string;
      selectedAccountId?: number | null;
    };
    result: string | null;
  };
};

const { invoke } = commandsOf<TransactionEntryCommands>();

export const PAYMENT_METHODS = ['Cash', 'Debit', 'Credit', 'Points', 'Voucher', 'Other'] as const;

export interface EntrySaved {
  id: number;
  recurringId: number | null;
}

export function saveTransactionEntry(entry: TransactionEntryArgs): Promise<EntrySaved> {
  return invoke('plugin:finance|save_transaction_entry', entry);
}

// The rate the save will convert at, or null in the home currency; the client keeps what it
// fetched, so the save that follows asks the service nothing.
export function entryRate(entry: TransactionEntryArgs): Promise<number | null> {
  return invoke('plugin:finance|entry_rate', entry);
}

// The first check the entry fails, as its message, or null.
export function checkTransactionEntry(entry: TransactionEntryArgs): Promise<string | null> {
  return invoke('plugin:finance|check_transaction_entry', entry);
}

// The warning text for the expense's budget after a save, or null; the budget's spending is
// measured in the dashboard's segment and selected card.
export function budgetWarningAfterExpense(
  date: string,
  accountId: number | null,
  category: string,
  scope: { segment: string; selectedAccountId: number | null },
): Promise<string | null> {
  return invoke('plugin:finance|warn_budget_after_expense', {
    date,
    accountId,
    category,
    ...scope,
  });
}

// How a submitted entry ended: saved; stopped by a check or by a rate that could not be had
// (`message` is shown as it is and nothing was written); refused because the edited row changed
// or went meanwhile (`message` is the refusal; nothing was written and the pages read again, so
// the form on the old row closes); or failed while writing (`message` is "Couldn't save: ..."
// and the page adds its error toast).
export type EntrySubmission =
  | { outcome: 'saved'; saved: EntrySaved }
  | { outcome: 'stopped' | 'moved' | 'failed'; message: string };

// Check, rate step, save. `onConverting` is told while the rate step may ask the service: for a
// currency other than `home`, unless the edited row was entered in that currency (its stored
// rate is used again).
export async function submitTransactionEntry(
  entry: TransactionEntryArgs,
  steps: {
    home: string;
    storedCurrency: string | null;
    check: () => string | null | Promise<string | null>;
    onConverting: (converting: boolean) => void;
  },
): Promise<EntrySubmission> {
  const failed = (refusal: unknown): EntrySubmission => ({
    outcome: 'failed',
    message: `Couldn't save: ${refusalText(refusal)}`,
  });
  try {
    const refused = await steps.check();
    if (refused) return { outcome: 'stopped', message: refused };
  } catch (refusal) {
    return failed(refusal);
  }
  const foreign =
    !!entry.currency && entry.currency !== steps.home && entry.currency !== steps.storedCurrency;
  if (foreign) steps.onConverting(true);
  try {
    await entryRate(entry);
  } catch (refusal) {
    return { outcome: 'stopped', message: refusalText(refusal) || 'Could not fetch the exchange rate.' };
  } finally {
    if (foreign) steps.onConverting(false);
  }
  try {
    return { outcome: 'saved', saved: await saveTransactionEntry(entry) };
  } catch (refusal) {
    const text = refusalText(refusal);
    return rowMoved(text) ? { outcome: 'moved', message: text } : failed(refusal);
  }
}
