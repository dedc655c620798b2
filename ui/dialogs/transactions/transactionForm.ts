// The income/expense form and the transfer form of the dialog host: their fields, the defaults
// a rail action resets them to, and the fills of an edit from a loaded row.
import { enteredFigures } from './enteredFigures';
import { type Shown, shownOf } from '../../api/answers';
import type { Transaction } from '../../api/ledgerTypes';

export type EntryType = 'income' | 'expense';

export interface TransactionForm {
  editId: number | null;
  // The edited row's version as the form was filled from it.
  editVersion: number | null;
  description: string;
  date: string;
  amount: string;
  category: string;
  categoryChosen: boolean;
  accountId: number | null;
  paymentMethod: string | null;
  payWithPoints: boolean;
  pointsToUse: string;
  earnPoints: boolean;
  pointsToAdd: string;
  moreOptions: boolean;
  currency: string;
  store: string;
  quantity: string;
  lineNote: string;
  isAtm: boolean;
  isFee: boolean;
  atmFeeTouched: boolean;
  breakdown: boolean;
  tax: string;
  shipping: string;
  isBill: boolean;
  provider: string;
  repeat: boolean;
  frequency: string;
  endDate: string;
  autoConfirm: boolean;
  storedCurrency: string | null;
}

export type TransactionPatch = (change: Partial<TransactionForm>) => void;

export function transactionDefaults(
  today: string,
  home: string,
  firstCardId: number | null,
): TransactionForm {
  return {
    editId: null,
    editVersion: null,
    description: '',
    date: today,
    amount: '',
    category: 'Other',
    categoryChosen: false,
    accountId: firstCardId,
    paymentMethod: null,
    payWithPoints: false,
    pointsToUse: '',
    earnPoints: false,
    pointsToAdd: '',
    moreOptions: false,
    currency: home,
    store: '',
    quantity: '',
    lineNote: '',
    isAtm: false,
    isFee: false,
    atmFeeTouched: false,
    breakdown: false,
    tax: '',
    shipping: '',
    isBill: false,
    provider: '',
    repeat: false,
    frequency: 'monthly',
    endDate: '',
    autoConfirm: false,
    storedCurrency: null,
  };
}

export function transactionFill(row: Transaction, home: string): TransactionForm {
  const currency = row.original_currency ?? home;
  const figures = enteredFigures(row);
  return {
    ...transactionDefaults(row.date, home, row.account_id),
    editId: row.id,
    editVersion: row.version,
    description: row.description,
    amount: figures.amount,
    category: row.category ?? 'Other',
    categoryChosen: true,
    paymentMethod: row.payment_method,
    payWithPoints: row.points_used > 0,
    pointsToUse: row.points_used > 0 ? String(row.points_used) : '',
    moreOptions:
      !!row.store ||
      row.quantity !== null ||
      !!row.line_note ||
      row.is_atm ||
      row.is_fee ||
      row.tax_amount !== 0 ||
      row.shipping_amount !== 0 ||
      currency !== home,
    currency,
    store: row.store ?? '',
    quantity: row.quantity === null ? '' : String(row.quantity),
    lineNote: row.line_note ?? '',
    isAtm: row.is_atm,
    isFee: row.is_fee,
    atmFeeTouched: true,
    breakdown: row.tax_amount !== 0 || row.shipping_amount !== 0,
    tax: figures.tax,
    shipping: figures.shipping,
    storedCurrency: row.original_currency,
  };
}

export interface TransferForm {
  // For an edit, the leg that opened it as it was shown.
  leg: Shown | null;
  keptDate: string;
  fromId: number | null;
  toId: number | null;
  amount: string;
  note: string;
}

export function transferDefaults(cardIds: number[]): TransferForm {
  const from = cardIds[0] ?? null;
  const to = cardIds[1] ?? from;
  return { leg: null, keptDate: '', fromId: from, toId: to, amount: '', note: '' };
}

export function transferFill(row: Transaction, all: Transaction[]): TransferForm {
  const legs = all.filter((t) => t.transfer_pair_id === row.transfer_pair_id);
  const out = legs.find((t) => t.amount < 0);
  const into = legs.find((t) => t.amount > 0);
  return {
    leg: shownOf(row),
    keptDate: row.date,
    fromId: out?.account_id ?? null,
    toId: into?.account_id ?? null,
    amount: String(Math.abs((out ?? row).amount)),
    note: row.description === 'Transfer' ? '' : row.description,
  };
}
