// The ledger's records: cards, transactions and their attached files (their tables' column
// names; flags the core answers as booleans are typed so; `version` moves on with each change),
// and the arguments of their writes.
import type { ExecuteResult } from './answers';

// One `accounts` row (a card).
export interface Account {
  id: number;
  name: string;
  type: string;
  color: string;
  starting_balance: number;
  interest_rate: number | null;
  interest_type: string;
  compound_frequency: string;
  credit_monthly_payment: number | null;
  purpose: string | null;
  overdraft_limit: number | null;
  credit_limit: number | null;
  min_payment_amount: number | null;
  min_payment_due_date: string | null;
  spending_limit: number | null;
  created_at: string;
  card_expiry_date: string | null;
  hidden: boolean;
  loyalty_program: string | null;
  loyalty_points: number;
  points_expiry: string | null;
  points_conversion_rate: number;
  segment: string;
  version: number;
}

export interface AccountWithBalance extends Account {
  balance: number;
}

// One `transactions` row. `amount` is signed: income positive, expense negative.
export interface Transaction {
  id: number;
  date: string;
  description: string;
  amount: number;
  type: 'income' | 'expense' | 'transfer';
  category: string | null;
  account_id: number | null;
  transfer_pair_id: string | null;
  tax_amount: number;
  shipping_amount: number;
  original_currency: string | null;
  original_amount: number | null;
  exchange_rate: number | null;
  store: string | null;
  is_atm: boolean;
  is_fee: boolean;
  quantity: number | null;
  line_note: string | null;
  payment_method: string | null;
  points_used: number;
  points_earned: number;
  created_at: string;
  version: number;
}

// One attachment row: the file stored for a transaction (`file_size` in bytes).
export interface TransactionDocument {
  id: number;
  transaction_id: number;
  filename: string;
  original_name: string;
  mime_type: string;
  file_size: number;
  file_path: string;
  created_at: string;
  version: number;
}

// A register filter; a field applies only when it is set and not empty or 0.
export interface TransactionFilter {
  accountId?: number | null;
  type?: string | null;
  from?: string | null;
  to?: string | null;
  search?: string | null;
}

// What deleting transactions answers: the DELETE's result and the stored files of the attachment
// rows that went with them, to remove now that the deletion has committed.
export interface TransactionDeletion extends ExecuteResult {
  deletedFilePaths: string[];
}

// The fields of addTransaction and updateTransaction: left out, an optional one takes its
// default (category "Other", no card, 0, false); null is stored as NULL.
export type TransactionArgs = {
  date: string;
  description: string;
  amount: number;
  type: string;
  category?: string | null;
  accountId?: number | null;
  taxAmount?: number;
  shippingAmount?: number;
  originalCurrency?: string | null;
  originalAmount?: number | null;
  rate?: number | null;
  store?: string | null;
  isAtm?: boolean;
  isFee?: boolean;
  quantity?: number | null;
  lineNote?: string | null;
  paymentMethod?: string | null;
  pointsUsed?: number;
};

export type TransferArgs = {
  date: string;
  fromAccountId: number;
  toAccountId: number;
  amount: number;
  description?: string;
};

export type CardArgs = {
  name: string;
  type: string;
  color: string;
  purpose?: string | null;
  segment?: string;
};
