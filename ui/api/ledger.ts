// The ledger's commands: cards, transactions, transfers and attachment rows. Balances, loyalty
// points, transfer pairs and card deletion are the core's rules; a refusal rejects with its text.
// Operations that delete transactions answer the stored files of the attachment rows that went
// with them (`deletedFilePaths`), for the caller to remove.
import { commandsOf } from '../lib/bridge';
import type { ExecuteResult, Id, NoArgs } from './answers';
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
  'plugin:data|update_account': { args: Id & CardArgs; result: ExecuteResult };
  'plugin:data|set_account_purpose': {
    args: Id & { purpose: string | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_color': { args: Id & { color: string }; result: ExecuteResult };
  'plugin:data|set_account_interest': {
    args: Id & { rate: number | null; interestType: string; compoundFrequency: string };
    result: ExecuteResult;
  };
  'plugin:data|set_account_credit_monthly_payment': {
    args: Id & { amount: number | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_card_expiry': {
    args: Id & { date: string | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_overdraft_limit': {
    args: Id & { limit: number | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_credit_terms': {
    args: Id & {
      creditLimit: number | null;
      minPaymentAmount: number | null;
      minPaymentDueDate: string | null;
    };
    result: null;
  };
  'plugin:data|set_account_spending_limit': { args: Id & { limit: number | null }; result: null };
  'plugin:data|set_account_hidden': { args: Id & { hidden: boolean }; result: ExecuteResult };
  'plugin:data|set_account_loyalty': {
    args: Id & {
      program: string | null;
      points: number;
      expiry: string | null;
      conversionRate: number;
    };
    result: ExecuteResult;
  };
  'plugin:data|delete_account_cascade': { args: Id; result: { deletedFilePaths: string[] } };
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
  'plugin:data|update_transaction': { args: Id & TransactionArgs; result: ExecuteResult };
  'plugin:data|delete_transaction': { args: Id; result: TransactionDeletion };
  'plugin:data|delete_transactions': {
    args: { ids: number[] };
    result: TransactionDeletion | null;
  };
  'plugin:data|create_transfer': { args: TransferArgs; result: { transferPairId: string } };
  'plugin:data|list_transfer_legs': { args: { pairId: string | number }; result: Transaction[] };
  'plugin:data|update_transfer': {
    args: TransferArgs & { pairId: string | number };
    result: { transferPairId: string; deletedFilePaths: string[] };
  };
  'plugin:data|delete_transfer_pair': {
    args: { pairId: string | number };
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
  'plugin:data|delete_document': { args: Id; result: string };
};

const { invoke } = commandsOf<LedgerCommands>();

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

export function updateAccount(id: number, card: CardFields): Promise<ExecuteResult> {
  return invoke('plugin:data|update_account', { id, ...card });
}

export function setAccountPurpose(id: number, purpose: string | null): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_purpose', { id, purpose });
}

export function setAccountColor(id: number, color: string): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_color', { id, color });
}

export function setAccountInterest(
  id: number,
  rate: number | null,
  interestType: string,
  compoundFrequency: string,
): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_interest', { id, rate, interestType, compoundFrequency });
}

export function setAccountCreditMonthlyPayment(
  id: number,
  amount: number | null,
): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_credit_monthly_payment', { id, amount });
}

export function setAccountCardExpiry(id: number, date: string | null): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_card_expiry', { id, date });
}

export function setAccountOverdraftLimit(id: number, limit: number | null): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_overdraft_limit', { id, limit });
}

export async function setAccountCreditTerms(
  id: number,
  creditLimit: number | null,
  minPaymentAmount: number | null,
  minPaymentDueDate: string | null,
): Promise<void> {
  await invoke('plugin:data|set_account_credit_terms', {
    id,
    creditLimit,
    minPaymentAmount,
    minPaymentDueDate,
  });
}

export async function setAccountSpendingLimit(id: number, limit: number | null): Promise<void> {
  await invoke('plugin:data|set_account_spending_limit', { id, limit });
}

export function setAccountHidden(id: number, hidden: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_hidden', { id, hidden });
}

export function setAccountLoyalty(
  id: number,
  program: string | null,
  points: number,
  expiry: string | null,
  conversionRate: number,
): Promise<ExecuteResult> {
  return invoke('plugin:data|set_account_loyalty', { id, program, points, expiry, conversionRate });
}

// Deletes the card with its transactions (and the partner legs of its transfers), budgets,
// recurring items and debit orders; goals, contributions and assets stay without a card.
export async function deleteAccountCascade(id: number): Promise<string[]> {
  return (await invoke('plugin:data|delete_account_cascade', { id })).deletedFilePaths;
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

export function updateTransaction(
  id: number,
  transaction: TransactionArgs,
): Promise<ExecuteResult> {
  return invoke('plugin:data|update_transaction', { id, ...transaction });
}

// A transfer leg takes its partner with it.
export function deleteTransaction(id: number): Promise<TransactionDeletion> {
  return invoke('plugin:data|delete_transaction', { id });
}

// Null for an empty list.
export function deleteTransactions(ids: number[]): Promise<TransactionDeletion | null> {
  return invoke('plugin:data|delete_transactions', { ids });
}

// Two legs under a new pair key; the key.
export async function createTransfer(transfer: TransferArgs): Promise<string> {
  return (await invoke('plugin:data|create_transfer', transfer)).transferPairId;
}

// Replaces the pair under a new key; refused when no leg has the old key any more.
export function updateTransfer(
  pairId: string | number,
  transfer: TransferArgs,
): Promise<{ transferPairId: string; deletedFilePaths: string[] }> {
  return invoke('plugin:data|update_transfer', { pairId, ...transfer });
}

// The rows sharing the pair key, oldest first.
export function listTransferLegs(pairId: string | number): Promise<Transaction[]> {
  return invoke('plugin:data|list_transfer_legs', { pairId });
}

export function deleteTransferPair(pairId: string | number): Promise<TransactionDeletion> {
  return invoke('plugin:data|delete_transfer_pair', { pairId });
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

// The stored file's path; refused when there is no such row.
export function deleteDocument(id: number): Promise<string> {
  return invoke('plugin:data|delete_document', { id });
}
