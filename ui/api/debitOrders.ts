// Debit orders: monthly deductions from a card on a fixed day. The next run date and the posted
// expense are the core's; "today" is the core's clock.
import { commandsOf } from '../lib/bridge';
import type { DebitOrderForm, DebitOrdersOverview } from './planningTypes';
import type { CheckedSave, Id, NoArgs } from './answers';
import type { DebitOrder } from './planningTypes';

export type DebitOrderArgs = {
  name: string;
  accountId: number;
  amount: number;
  payee: string | null;
  dayOfMonth: number;
  category: string | null;
  notes: string | null;
};

export type DebitOrderCommands = {
  'plugin:data|debit_orders_overview': { args: { today?: string }; result: DebitOrdersOverview };
  'plugin:data|save_debit_order': { args: DebitOrderForm; result: CheckedSave };
  'plugin:data|list_debit_orders': { args: NoArgs; result: DebitOrder[] };
  'plugin:data|create_debit_order': { args: DebitOrderArgs; result: null };
  'plugin:data|update_debit_order': {
    args: Id & DebitOrderArgs & { isActive: boolean };
    result: null;
  };
  'plugin:data|delete_debit_order': { args: Id; result: null };
  'plugin:data|next_debit_date': { args: { dayOfMonth: number; from?: string }; result: string };
  'plugin:data|mark_debit_order_debited': { args: Id & { nextDebit: string }; result: null };
};

const { invoke } = commandsOf<DebitOrderCommands>();

// Active orders first, then by day of the month and name.
export function listDebitOrders(): Promise<DebitOrder[]> {
  return invoke('plugin:data|list_debit_orders');
}

export async function createDebitOrder(order: DebitOrderArgs): Promise<void> {
  await invoke('plugin:data|create_debit_order', order);
}

export async function updateDebitOrder(
  id: number,
  order: DebitOrderArgs,
  isActive: boolean,
): Promise<void> {
  await invoke('plugin:data|update_debit_order', { id, ...order, isActive });
}

export async function deleteDebitOrder(id: number): Promise<void> {
  await invoke('plugin:data|delete_debit_order', { id });
}

// The next run on or after `from` ("YYYY-MM-DD", today when left out).
export function nextDebitDate(dayOfMonth: number, from?: string): Promise<string> {
  const args = from === undefined ? { dayOfMonth } : { dayOfMonth, from };
  return invoke('plugin:data|next_debit_date', args);
}

// Stamps today and posts the expense of the run the page showed, `nextDebit`; refused once that
// run was marked (a second press, another window) or the order changed.
export async function markDebitOrderDebited(id: number, nextDebit: string): Promise<void> {
  await invoke('plugin:data|mark_debit_order_debited', { id, nextDebit });
}

// The debit-orders page's one read: the orders in table order with their status, the figures,
// and the dialog's cards and categories.
export function debitOrdersOverview(): Promise<DebitOrdersOverview> {
  return invoke('plugin:data|debit_orders_overview', {});
}

// The dialog's save: the message of the check that stopped it, or null once saved; rejects with
// the refusal when the write fails (an order that is gone).
export async function saveDebitOrder(form: DebitOrderForm): Promise<string | null> {
  return (await invoke('plugin:data|save_debit_order', form)).checkMessage;
}
