// Budgets: the budgets page's read and checked save, the manual order and the budget records.
// Every rule (the duplicate check, list orders, defaults) is the core's; a refusal rejects with
// its text.
import { commandsOf } from '../lib/bridge';
import {
  type CheckedSave,
  type Done,
  type ExecuteResult,
  type Id,
  type NoArgs,
  type Shown,
  shownOf,
} from './answers';
import type { Budget, BudgetForm, BudgetsOverview } from './planningTypes';

export type BudgetCommands = {
  'plugin:data|budgets_overview': { args: { today?: string }; result: BudgetsOverview };
  'plugin:data|save_budget': { args: BudgetForm; result: CheckedSave };
  'plugin:data|move_budget': {
    args: Id & { toId: number; direction?: -1 | 1 };
    result: boolean;
  };
  'plugin:data|add_custom_category': { args: { name: string }; result: string };
  'plugin:data|list_budgets': { args: NoArgs; result: Budget[] };
  'plugin:data|create_budget': {
    args: { category: string; monthlyLimit: number; accountId?: number | null };
    result: ExecuteResult;
  };
  'plugin:data|update_budget_limit': {
    args: Shown & { monthlyLimit: number };
    result: ExecuteResult;
  };
  'plugin:data|set_budget_pinned': { args: Shown & { pinned: boolean }; result: ExecuteResult };
  'plugin:data|reorder_budgets': { args: { ids: number[] }; result: Done };
  'plugin:data|delete_budget': { args: Shown; result: ExecuteResult };
};

const { invoke } = commandsOf<BudgetCommands>();

// The budgets page's one read: each budget's month, meter and last six months, the unbudgeted
// categories and the dialog's lists, measured by the core as of its today.
export function budgetsOverview(): Promise<BudgetsOverview> {
  return invoke('plugin:data|budgets_overview', {});
}

// The message of the check that stopped the save, or null once saved; rejects with the refusal
// (a duplicate budget, a budget changed or gone since the dialog was filled) when the write fails.
export async function saveBudget(form: BudgetForm): Promise<string | null> {
  return (await invoke('plugin:data|save_budget', form)).checkMessage;
}

// Moves the budget to the place of `toId` when both are in the same pinned group; answers
// whether it moved.
// `direction` tells where `toId` stood as the user saw the list (-1 above, 1 below); the core
// then leaves an order that no longer reads so as it is.
export function moveBudget(id: number, toId: number, direction?: -1 | 1): Promise<boolean> {
  return invoke('plugin:data|move_budget', { id, toId, direction });
}

// Adds the trimmed name to the user's categories unless the categories in use already hold it;
// answers the name to choose ("" for a blank one).
export function addCustomCategory(name: string): Promise<string> {
  return invoke('plugin:data|add_custom_category', { name });
}

// Pinned first, then the manual order, then by category.
export function listBudgets(): Promise<Budget[]> {
  return invoke('plugin:data|list_budgets');
}

// Refused with "A budget for "<category>" already exists." (or "... for this card.") when the
// category already has a budget on the same card, or on all cards when accountId is null.
export function createBudget(
  category: string,
  monthlyLimit: number,
  accountId: number | null = null,
): Promise<ExecuteResult> {
  return invoke('plugin:data|create_budget', { category, monthlyLimit, accountId });
}

// Each write to a budget takes it as the page showed it: refused once it changed or went since.
export function updateBudgetLimit(shown: Shown, monthlyLimit: number): Promise<ExecuteResult> {
  return invoke('plugin:data|update_budget_limit', { ...shownOf(shown), monthlyLimit });
}

export function setBudgetPinned(shown: Shown, pinned: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_budget_pinned', { ...shownOf(shown), pinned });
}

// The ids of the whole list in their new order; applied whole or not at all.
export function reorderBudgets(ids: number[]): Promise<null> {
  return invoke('plugin:data|reorder_budgets', { ids });
}

export function deleteBudget(shown: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_budget', shownOf(shown));
}
