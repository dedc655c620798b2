// The ledger's commands: cards, transactions, transfers and attachment rows. Balances, loyalty
// points, transfer pairs and card deletion are the core's rules; a refusal rejects with its text.
// Operations that delete transactions answer the stored files of the attachment rows that went
// with them (`deletedFilePaths`), for the caller to remove.
import { commandsOf } from '../lib/bridge';
import { type ExecuteResult, type NoArgs, type Shown, shownOf } from './answers';
import type {
  Account,
  AccountWithBalance,
  CardArgs,
  Transaction,
  TransactionArgs,
  TransactionDeletion,
  TransactionDocument,
  TransactionFilter,
  TransferArgs,
} from './ledgerTypes';

export type LedgerCommands = {
  'plugin:data|list_accounts': { args: NoArgs; result: Account[] };
  'plugin:data|list_accounts_with_balances': { args: NoArgs; result: AccountWithBalance[] };
  'plugin:data|create_account': {
    args: CardArgs & { startingBalance?: number };
    result: ExecuteResult;
  };
  'plugin:data|update_account': { args: Shown & CardArgs; result: ExecuteResult };
  'plugin:data|set_account_purpose': {
    args: Shown & { purpose: string | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_color': { args: Shown & { color: string }; result: ExecuteResult };
  'plugin:data|set_account_interest': {
    args: Shown & { rate: number | null; interestType: string; compoundFrequency: string };
    result: ExecuteResult;
  };
  'plugin:data|set_account_credit_monthly_payment': {
    args: Shown & { amount: number | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_card_expiry': {
    args: Shown & { date: string | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_overdraft_limit': {
    args: Shown & { limit: number | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_credit_terms': {
    args: Shown & {
      creditLimit: number | null;
      minPaymentAmount: number | null;
      minPaymentDueDate: string | null;
    };
    result: null;
  };
  'plugin:data|set_account_spending_limit': {
    args: Shown & { limit: number | null };
    result: null;
  };
  'plugin:data|set_account_hidden': { args: Shown & { hidden: boolean }; result: ExecuteResult };
  'plugin:data|set_account_loyalty': {
    args: Shown & {
      program: string | null;
      points: number;
      expiry: string | null;
      conversionRate: number;
    };
    result: ExecuteResult;
  };
  'plugin:data|delete_account_cascade': { args: Shown; result: { deletedFilePaths: string[] } };
  // Every row at once (plugin:data|list_transactions) is for export and backup, and is left out
  // of this map so that no page can call it: pages read bounded lists.
  'plugin:data|list_transactions_page': {
    args: { limit?: number | null; offset?: number; filter?: TransactionFilter };
    result: Transaction[];
  };
  'plugin:data|add_transaction': {
    args: TransactionArgs & { pointsEarned?: number };
    result: ExecuteResult;
  };
  'plugin:data|update_transaction': { args: Shown & TransactionArgs; result: ExecuteResult };
  'plugin:data|delete_transaction': { args: Shown; result: TransactionDeletion };
  'plugin:data|delete_transactions': {
    args: { rows: Shown[] };
    result: TransactionDeletion | null;
  };
  'plugin:data|create_transfer': { args: TransferArgs; result: { transferPairId: string } };
  'plugin:data|list_transfer_legs': { args: { pairId: string | number }; result: Transaction[] };
  'plugin:data|update_transfer': {
    args: Shown & TransferArgs;
    result: { transferPairId: string; deletedFilePaths: string[] };
  };
  'plugin:data|delete_transfer_pair': {
    args: Shown;
    result: TransactionDeletion;
  };
  'plugin:data|list_documents': {
    args: { transactionId: number };
    result: TransactionDocument[];
  };
  'plugin:data|add_document': {
    args: {
      transactionId: number;
      filename: string;
      originalName: string;
      mimeType: string;
      fileSize: number;
      filePath: string;
    };
    result: null;
  };
  'plugin:data|delete_document': { args: Shown; result: string };
};

const { invoke } = commandsOf<LedgerCommands>();

// Whether a write was refused because the row it names changed or went since its page showed
// it, rather than for another record (a card gone) or a check: the form on that row closes.
const ROW_MOVED = /^This transaction (?:no longer exists|was changed; the list is refreshed)\.$/;

export function rowMoved(refusal: string): boolean {
  return ROW_MOVED.test(refusal);
}

type CardFields = {
  name: string;
  type: string;
  color: string;
  purpose?: string | null;
  segment?: string;
};

// Oldest card first.
export function listAccounts(): Promise<Account[]> {
  return invoke('plugin:data|list_accounts');
}

// Every card, hidden ones included, with its starting balance plus all its transactions.
export function listAccountsWithBalances(): Promise<AccountWithBalance[]> {
  return invoke('plugin:data|list_accounts_with_balances');
}

export function createAccount(
  card: CardFields & { startingBalance?: number },
): Promise<ExecuteResult> {
  return invoke('plugin:data|create_account', card);
}

// A card's writes take the card as its page showed it (`card`: its id and version).
export function updateAccount(card: Shown, fields: CardFields): Promise<ExecuteResult> {
  return invoke('plugin:data|update_account', { ...shownOf(card), ...fields });
}

export function setAccountPurpose(card: Shown, purpose: string | null): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_purpose', { ...shownOf(card), purpose });
}

export function setAccountColor(card: Shown, color: string): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_color', { ...shownOf(card), color });
}

export function setAccountInterest(
  card: Shown,
  rate: number | null,
  interestType: string,
  compoundFrequency: string,
): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_interest', {
    ...shownOf(card),
    rate,
    interestType,
    compoundFrequency,
  });
}

export function setAccountCreditMonthlyPayment(
  card: Shown,
  amount: number | null,
): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_credit_monthly_payment', { ...shownOf(card), amount });
}

export function setAccountCardExpiry(card: Shown, date: string | null): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_card_expiry', { ...shownOf(card), date });
}

export function setAccountOverdraftLimit(
  card: Shown,
  limit: number | null,
): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_overdraft_limit', { ...shownOf(card), limit });
}

export async function setAccountCreditTerms(
  card: Shown,
  creditLimit: number | null,
  minPaymentAmount: number | null,
  minPaymentDueDate: string | null,
): Promise<void> {
  await invoke('plugin:data|set_account_credit_terms', {
    ...shownOf(card),
    creditLimit,
    minPaymentAmount,
    minPaymentDueDate,
  });
}

export async function setAccountSpendingLimit(card: Shown, limit: number | null): Promise<void> {
  await invoke('plugin:data|set_account_spending_limit', { ...shownOf(card), limit });
}

export function setAccountHidden(card: Shown, hidden: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_hidden', { ...shownOf(card), hidden });
}

export function setAccountLoyalty(
  card: Shown,
  program: string | null,
  points: number,
  expiry: string | null,
  conversionRate: number,
): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_loyalty', {
    ...shownOf(card),
    program,
    points,
    expiry,
    conversionRate,
  });
}

// Deletes the card with its transactions (and the partner legs of its transfers), budgets,
// recurring items and debit orders; goals, contributions and assets stay without a card.
export async function deleteAccountCascade(card: Shown): Promise<string[]> {
  return (await invoke('plugin:data|delete_account_cascade', shownOf(card))).deletedFilePaths;
}

// One page in the same order; a null limit gives every row from `offset`.
export function listTransactionsPage(
  limit: number | null,
  offset: number,
  filter: TransactionFilter = {},
): Promise<Transaction[]> {
  return invoke('plugin:data|list_transactions_page', { limit, offset, filter });
}

// `amount` is signed (an expense negative). Its loyalty net moves onto its card.
export function addTransaction(
  transaction: TransactionArgs & { pointsEarned?: number },
): Promise<ExecuteResult> {
  return invoke('plugin:data|add_transaction', transaction);
}

// A row's writes take it as its page showed it (its id and version).
export function updateTransaction(
  row: Shown,
  transaction: TransactionArgs,
): Promise<ExecuteResult> {
  return invoke('plugin:data|update_transaction', { ...shownOf(row), ...transaction });
}

// A transfer leg takes its partner with it.
export function deleteTransaction(row: Shown): Promise<TransactionDeletion> {
  return invoke('plugin:data|delete_transaction', shownOf(row));
}

// Null for an empty list.
export function deleteTransactions(rows: Shown[]): Promise<TransactionDeletion | null> {
  return invoke('plugin:data|delete_transactions', { rows: rows.map(shownOf) });
}

// Two legs under a new pair key; the key.
export async function createTransfer(transfer: TransferArgs): Promise<string> {
  return (await invoke('plugin:data|create_transfer', transfer)).transferPairId;
}

// Replaces the pair of the leg as it was shown under a new key (new rows); refused when the leg
// is gone or was changed since.
export function updateTransfer(
  leg: Shown,
  transfer: TransferArgs,
): Promise<{ transferPairId: string; deletedFilePaths: string[] }> {
  return invoke('plugin:data|update_transfer', { ...shownOf(leg), ...transfer });
}

// The rows sharing the pair key, oldest first.
export function listTransferLegs(pairId: string | number): Promise<Transaction[]> {
  return invoke('plugin:data|list_transfer_legs', { pairId });
}

// Both legs of the pair of the leg as it was shown.
export function deleteTransferPair(leg: Shown): Promise<TransactionDeletion> {
  return invoke('plugin:data|delete_transfer_pair', shownOf(leg));
}

// Oldest first.
export function listDocuments(transactionId: number): Promise<TransactionDocument[]> {
  return invoke('plugin:data|list_documents', { transactionId });
}

export async function addDocument(document: {
  transactionId: number;
  filename: string;
  originalName: string;
  mimeType: string;
  fileSize: number;
  filePath: string;
}): Promise<void> {
  await invoke('plugin:data|add_document', document);
}

// The stored file's path; refused when the row is gone or was changed since it was shown.
export function deleteDocument(document: Shown): Promise<string> {
  return invoke('plugin:data|delete_document', shownOf(document));
}
