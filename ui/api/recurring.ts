// Recurring items: templates of income and expenses that the core posts as transactions. The
// date rules, the matching of an item that exists already and the posting are the core's;
// "today" is the core's clock.
import { commandsOf } from '../lib/bridge';
import type { RecurringEditForm, RecurringOverview } from './planningTypes';
import type { CheckedSave, ExecuteResult, Id, NoArgs } from './answers';
import type { RecurringTransaction } from './planningTypes';

// The fields of createRecurring and updateRecurring; left out, an optional one is null (end
// date, provider) or false (isBill).
export type RecurringArgs = {
  description: string;
  amount: number;
  type: string;
  category: string | null;
  accountId: number | null;
  frequency: string;
  autoConfirm: boolean;
  endDate?: string | null;
  isBill?: boolean;
  provider?: string | null;
};

export type RecurringCommands = {
  'plugin:data|recurring_overview': { args: { today?: string }; result: RecurringOverview };
  'plugin:data|save_recurring_edit': { args: RecurringEditForm; result: CheckedSave };
  'plugin:data|list_recurring': { args: NoArgs; result: RecurringTransaction[] };
  'plugin:data|create_recurring': {
    args: RecurringArgs & { nextDueDate: string };
    result: number | ExecuteResult;
  };
  'plugin:data|update_recurring': { args: Id & RecurringArgs; result: ExecuteResult };
  'plugin:data|set_recurring_active': { args: Id & { active: boolean }; result: ExecuteResult };
  'plugin:data|delete_recurring': { args: Id; result: ExecuteResult };
  'plugin:data|advance_due_date': { args: { date: string; frequency: string }; result: string };
  'plugin:data|process_due_recurring': { args: NoArgs; result: RecurringTransaction[] };
  'plugin:data|confirm_recurring_now': { args: Id & { nextDate: string }; result: null };
  'plugin:data|skip_recurring': { args: Id & { nextDate: string }; result: null };
};

const { invoke } = commandsOf<RecurringCommands>();

// Next due first.
export function listRecurring(): Promise<RecurringTransaction[]> {
  return invoke('plugin:data|list_recurring');
}

// The existing item's id when the same item exists (it is re-activated with these dates), else
// the insert's result.
export function createRecurring(
  item: RecurringArgs & { nextDueDate: string },
): Promise<number | ExecuteResult> {
  return invoke('plugin:data|create_recurring', item);
}

// Changes everything but the next due date and whether the item is active.
export function updateRecurring(id: number, item: RecurringArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_recurring', { id, ...item });
}

// Resuming moves the next due date to today or later without posting the missed occurrences.
export function setRecurringActive(id: number, active: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_recurring_active', { id, active });
}

// The posted transactions stay.
export function deleteRecurring(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_recurring', { id });
}

// One period after `date`: 31 January monthly gives 28 February (29 in a leap year).
export function advanceDueDate(date: string, frequency: string): Promise<string> {
  return invoke('plugin:data|advance_due_date', { date, frequency });
}

// Posts every due occurrence of the active auto-confirm items; the items it moved.
export function processDueRecurring(): Promise<RecurringTransaction[]> {
  return invoke('plugin:data|process_due_recurring');
}

// The occurrence the page showed, `nextDate`: refused once the item has moved on from it (logged
// or skipped in another window, or by a second press).
export async function confirmRecurringNow(id: number, nextDate: string): Promise<void> {
  await invoke('plugin:data|confirm_recurring_now', { id, nextDate });
}

export async function skipRecurring(id: number, nextDate: string): Promise<void> {
  await invoke('plugin:data|skip_recurring', { id, nextDate });
}

// The recurring manager's list: every item in due order, with whether it waits for the user and
// how far away its date is, and how many wait.
export function recurringOverview(): Promise<RecurringOverview> {
  return invoke('plugin:data|recurring_overview', {});
}

// The edit view's save: the message of the check that stopped it, or null once saved; rejects
// with the refusal when the write fails (an item that is gone).
export async function saveRecurringEdit(form: RecurringEditForm): Promise<string | null> {
  return (await invoke('plugin:data|save_recurring_edit', form)).checkMessage;
}
