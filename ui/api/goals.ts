// The goals page's read and checked saves. Every figure (current amount, progress, reached, days
// left) and every check is the core's; a save answers the message of the check that stopped it,
// or null once written, and rejects with the refusal text when the write itself fails.
// The stored goals' own reads and writes follow, in the core's list order.
import { commandsOf } from '../lib/bridge';
import {
  type CheckedSave,
  type Done,
  type ExecuteResult,
  type NoArgs,
  type Shown,
  shownOf,
} from './answers';

export interface SavingsGoal {
  id: number;
  version: number;
  name: string;
  target_amount: number;
  target_date: string | null;
  account_id: number | null;
  manual_amount: number;
  pinned: boolean;
  sort_order: number;
  created_at: string | null;
  goal_type: string | null;
  priority: 1 | 2 | 3 | null;
}

// The goals page (plugin:goals): each stored goal with the goal rules' figures.
export type GoalLink = 'card' | 'missing' | 'manual';

export interface GoalRow extends SavingsGoal {
  current: number;
  progress: number;
  reached: boolean;
  daysLeft: number | null;
  link: GoalLink;
  cardName: string | null;
  cardColor: string | null;
}

export interface GoalCardChoice {
  id: number;
  name: string;
  color: string;
}

export interface GoalsOverview {
  currency: string;
  goals: GoalRow[];
  cards: GoalCardChoice[];
}

// The goal dialog's fields as typed; `id` and `version` (the goal as its page showed it) are
// left out for a new goal.
export interface GoalFields extends Partial<Shown> {
  name: string;
  targetAmount: string;
  targetDate: string;
  accountId: number | null;
  currentAmount: string;
  priority: 1 | 2 | 3 | null;
}

// The fields of a write: a key left out takes the operation's default; null is stored as NULL.
export type GoalArgs = {
  name: string;
  targetAmount: number;
  targetDate: string | null;
  accountId: number | null;
  goalType?: string | null;
  priority?: 1 | 2 | 3 | null;
};

export type GoalCommands = {
  'plugin:data|list_savings_goals': { args: NoArgs; result: SavingsGoal[] };
  'plugin:data|create_savings_goal': {
    args: GoalArgs & { manualAmount?: number };
    result: ExecuteResult;
  };
  'plugin:data|update_savings_goal': { args: Shown & GoalArgs; result: ExecuteResult };
  'plugin:data|set_goal_manual_amount': {
    args: Shown & { amount: number };
    result: ExecuteResult;
  };
  'plugin:data|set_goal_pinned': { args: Shown & { pinned: boolean }; result: ExecuteResult };
  'plugin:data|reorder_savings_goals': { args: { goals: Shown[] }; result: Done };
  'plugin:data|delete_savings_goal': { args: Shown; result: ExecuteResult };
  'plugin:goals|goals_overview': { args: NoArgs; result: GoalsOverview };
  'plugin:goals|save_goal': { args: GoalFields; result: CheckedSave & { id: number | null } };
  'plugin:goals|save_goal_progress': { args: Shown & { amount: string }; result: CheckedSave };
  'plugin:goals|move_goal': { args: Shown & { toId: number }; result: boolean };
};

const { invoke } = commandsOf<GoalCommands>();

export function goalsOverview(): Promise<GoalsOverview> {
  return invoke('plugin:goals|goals_overview');
}

export async function saveGoal(fields: GoalFields): Promise<string | null> {
  return (await invoke('plugin:goals|save_goal', fields)).checkMessage;
}

export async function saveGoalProgress(goal: Shown, amount: string): Promise<string | null> {
  return (await invoke('plugin:goals|save_goal_progress', { ...shownOf(goal), amount }))
    .checkMessage;
}

// Moves the goal to the place of `toId` when both are in the same pinned group; answers whether
// it moved.
export function moveSavingsGoal(goal: Shown, toId: number): Promise<boolean> {
  return invoke('plugin:goals|move_goal', { ...shownOf(goal), toId });
}

// Pinned first, then priority (none last), manual order, oldest first.
export function listSavingsGoals(): Promise<SavingsGoal[]> {
  return invoke('plugin:data|list_savings_goals');
}

export function createSavingsGoal(
  goal: GoalArgs & { manualAmount?: number },
): Promise<ExecuteResult> {
  return invoke('plugin:data|create_savings_goal', goal);
}

// The manual amount, the pin and the manual order stay as they are.
export function updateSavingsGoal(shown: Shown, goal: GoalArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_savings_goal', { ...shownOf(shown), ...goal });
}

export function setGoalManualAmount(goal: Shown, amount: number): Promise<ExecuteResult> {
  return invoke('plugin:data|set_goal_manual_amount', { ...shownOf(goal), amount });
}

export function setGoalPinned(goal: Shown, pinned: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_goal_pinned', { ...shownOf(goal), pinned });
}

// The whole list in its new order, each goal as its page showed it.
export function reorderSavingsGoals(goals: Shown[]): Promise<null> {
  return invoke('plugin:data|reorder_savings_goals', { goals: goals.map(shownOf) });
}

export function deleteSavingsGoal(goal: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_savings_goal', shownOf(goal));
}
