// Debit orders: monthly deductions from a card on a fixed day. The next run date and the posted
// expense are the core's; "today" is the core's clock.
import { commandsOf } from '../lib/bridge';
import type { DebitOrderForm, DebitOrdersOverview } from './planningTypes';
import { type CheckedSave, type NoArgs, type Shown, shownOf } from './answers';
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
    args: Shown & DebitOrderArgs & { isActive: boolean };
    result: null;
  };
  'plugin:data|delete_debit_order': { args: Shown; result: null };
  'plugin:data|next_debit_date': { args: { dayOfMonth: number; from?: string }; result: string };
  'plugin:data|mark_debit_order_debited': { args: Shown; result: null };
};

const { invoke } = commandsOf<DebitOrderCommands>();

// Active orders first, then by day of the month and name.
export function listDebitOrders(): Promise<DebitOrder[]> {
  return invoke('plugin:data|list_debit_orders');
}

export async function createDebitOrder(order: DebitOrderArgs): Promise<void> {
  await invoke('plugin:data|create_debit_order', order);
}

// Each write to an order takes it as the page showed it: refused once it changed or went since.
export async function updateDebitOrder(
  shown: Shown,
  order: DebitOrderArgs,
  isActive: boolean,
): Promise<void> {
  await invoke('plugin:data|update_debit_order', { ...order, ...shownOf(shown), isActive });
}

export async function deleteDebitOrder(shown: Shown): Promise<void> {
  await invoke('plugin:data|delete_debit_order', shownOf(shown));
}

// The next run on or after `from` ("YYYY-MM-DD", today when left out).
export function nextDebitDate(dayOfMonth: number, from?: string): Promise<string> {
  const args = from === undefined ? { dayOfMonth } : { dayOfMonth, from };
  return invoke('plugin:data|next_debit_date', args);
}

// Stamps today and posts the expense of the order as the page showed it; refused once it was
// marked (a second press, another window) or edited since, so what is posted is what was shown.
export async function markDebitOrderDebited(shown: Shown): Promise<void> {
  await invoke('plugin:data|mark_debit_order_debited', shownOf(shown));
}

// The debit-orders page's one read: the orders in table order with their status, the figures,
// and the dialog's cards and categories.
export function debitOrdersOverview(): Promise<DebitOrdersOverview> {
  return invoke('plugin:data|debit_orders_overview', {});
}

// The dialog's save: the message of the check that stopped it, or null once saved; rejects with
// the refusal when the write fails (an order changed or gone since, a card that is gone).
export async function saveDebitOrder(form: DebitOrderForm): Promise<string | null> {
  return (await invoke('plugin:data|save_debit_order', form)).checkMessage;
}
