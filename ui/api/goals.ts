// The goals page's read and checked saves. Every figure (current amount, progress, reached, days
// left) and every check is the core's; a save answers the message of the check that stopped it,
// or null once written, and rejects with the refusal text when the write itself fails.
import { invoke } from '../lib/bridge';
import type { GoalFields, GoalsOverview } from './types';

export function goalsOverview(): Promise<GoalsOverview> {
  return invoke('plugin:goals|goals_overview');
}

export async function saveGoal(fields: GoalFields): Promise<string | null> {
  return (await invoke('plugin:goals|save_goal', fields)).checkMessage;
}

export async function saveGoalProgress(id: number, amount: string): Promise<string | null> {
  return (await invoke('plugin:goals|save_goal_progress', { id, amount })).checkMessage;
}

// Moves the goal to the place of `toId` when both are in the same pinned group; answers whether
// it moved.
export function moveSavingsGoal(id: number, toId: number): Promise<boolean> {
  return invoke('plugin:goals|move_goal', { id, toId });
}
