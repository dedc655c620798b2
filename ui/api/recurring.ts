// Recurring items: templates of income and expenses that the core posts as transactions. The
// date rules, the matching of an item that exists already and the posting are the core's;
// "today" is the core's clock.
import { commandsOf } from '../lib/bridge';
import type { RecurringEditForm, RecurringOverview } from './planningTypes';
import { type CheckedSave, type ExecuteResult, type NoArgs, type Shown, shownOf } from './answers';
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
  'plugin:data|update_recurring': { args: Shown & RecurringArgs; result: ExecuteResult };
  'plugin:data|set_recurring_active': { args: Shown & { active: boolean }; result: ExecuteResult };
  'plugin:data|delete_recurring': { args: Shown; result: ExecuteResult };
  'plugin:data|advance_due_date': { args: { date: string; frequency: string }; result: string };
  'plugin:data|process_due_recurring': { args: NoArgs; result: RecurringTransaction[] };
  'plugin:data|confirm_recurring_now': { args: Shown; result: null };
  'plugin:data|skip_recurring': { args: Shown; result: null };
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

// Each write to an item takes it as the page showed it: refused once it changed or went since.

// Changes everything but the next due date and whether the item is active.
export function updateRecurring(shown: Shown, item: RecurringArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_recurring', { ...item, ...shownOf(shown) });
}

// Resuming moves the next due date to today or later without posting the missed occurrences.
export function setRecurringActive(shown: Shown, active: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_recurring_active', { ...shownOf(shown), active });
}

// The posted transactions stay.
export function deleteRecurring(shown: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_recurring', shownOf(shown));
}

// One period after `date`: 31 January monthly gives 28 February (29 in a leap year).
export function advanceDueDate(date: string, frequency: string): Promise<string> {
  return invoke('plugin:data|advance_due_date', { date, frequency });
}

// Posts every due occurrence of the active auto-confirm items; the items it moved.
export function processDueRecurring(): Promise<RecurringTransaction[]> {
  return invoke('plugin:data|process_due_recurring');
}

// Posts (or skips) the occurrence of the item as the page showed it: refused once the item was
// logged, skipped or edited since (another window, a second press), so what is posted is the
// amount, card and date the user saw.
export async function confirmRecurringNow(shown: Shown): Promise<void> {
  await invoke('plugin:data|confirm_recurring_now', shownOf(shown));
}

export async function skipRecurring(shown: Shown): Promise<void> {
  await invoke('plugin:data|skip_recurring', shownOf(shown));
}

// The recurring manager's list: every item in due order, with whether it waits for the user and
// how far away its date is, and how many wait.
export function recurringOverview(): Promise<RecurringOverview> {
  return invoke('plugin:data|recurring_overview', {});
}

// The edit view's save: the message of the check that stopped it, or null once saved; rejects
// with the refusal when the write fails (an item changed or gone since, a card that is gone).
export async function saveRecurringEdit(form: RecurringEditForm): Promise<string | null> {
  return (await invoke('plugin:data|save_recurring_edit', form)).checkMessage;
}
