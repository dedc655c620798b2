// The data area's planning records: budgets, savings goals, assets with their value history and
// repairs, insurance policies, the journal, tax-free savings contributions, medical aid settings,
// saved tax simulations, the windfall and income-allocation presets and dismissed notifications.
// Every rule (the budget duplicate check, list orders, defaults) is the core's; a refusal
// rejects with its text.
import { invoke } from '../lib/bridge';
import type { AssetArgs, GoalArgs, JournalArgs, PolicyArgs } from './commands';
import type { BudgetForm, BudgetsOverview } from './planningTypes';
import type {
  AllocationPreset,
  AllocationSplit,
  Asset,
  AssetRepair,
  AssetValuePoint,
  Budget,
  ExecuteResult,
  InsurancePolicy,
  JournalEntry,
  MedicalAidConfig,
  SavingsGoal,
  TaxSimulation,
  TfsaContribution,
  WindfallAllocation,
  WindfallPreset,
} from './types';

// The budgets page's one read: each budget's month, meter and last six months, the unbudgeted
// categories and the dialog's lists, measured by the core as of its today.
export function budgetsOverview(): Promise<BudgetsOverview> {
  return invoke('plugin:data|budgets_overview', {});
}

// The message of the check that stopped the save, or null once saved; rejects with the refusal
// (a duplicate budget, a budget that is gone) when the write fails.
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

export function updateBudgetLimit(id: number, monthlyLimit: number): Promise<ExecuteResult> {
  return invoke('plugin:data|update_budget_limit', { id, monthlyLimit });
}

export function setBudgetPinned(id: number, pinned: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_budget_pinned', { id, pinned });
}

// The ids of the whole list in their new order; applied whole or not at all.
export function reorderBudgets(ids: number[]): Promise<null> {
  return invoke('plugin:data|reorder_budgets', { ids });
}

export function deleteBudget(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_budget', { id });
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
export function updateSavingsGoal(id: number, goal: GoalArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_savings_goal', { id, ...goal });
}

export function setGoalManualAmount(id: number, amount: number): Promise<ExecuteResult> {
  return invoke('plugin:data|set_goal_manual_amount', { id, amount });
}

export function setGoalPinned(id: number, pinned: boolean): Promise<ExecuteResult> {
  return invoke('plugin:data|set_goal_pinned', { id, pinned });
}

export function reorderSavingsGoals(ids: number[]): Promise<null> {
  return invoke('plugin:data|reorder_savings_goals', { ids });
}

export function deleteSavingsGoal(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_savings_goal', { id });
}

// Newest first.
export function listAssets(): Promise<Asset[]> {
  return invoke('plugin:data|list_assets');
}

// A known value also starts the value history: the current value on the purchase date.
export function createAsset(asset: AssetArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|create_asset', asset);
}

export function updateAsset(id: number, asset: AssetArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_asset', { id, ...asset });
}

// Marks the value known; adds no value point.
export function setAssetCurrentValue(id: number, value: number): Promise<ExecuteResult> {
  return invoke('plugin:data|set_asset_current_value', { id, value });
}

export function deleteAsset(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_asset', { id });
}

export function listAssetValueHistory(assetId: number): Promise<AssetValuePoint[]> {
  return invoke('plugin:data|list_asset_value_history', { assetId });
}

export function addAssetValueHistory(
  assetId: number,
  value: number,
  recordedDate: string,
): Promise<ExecuteResult> {
  return invoke('plugin:data|add_asset_value_history', { assetId, value, recordedDate });
}

export function listAssetRepairs(assetId: number): Promise<AssetRepair[]> {
  return invoke('plugin:data|list_asset_repairs', { assetId });
}

export function addAssetRepair(
  assetId: number,
  date: string,
  description: string,
  cost: number,
  shop: string | null,
): Promise<ExecuteResult> {
  return invoke('plugin:data|add_asset_repair', { assetId, date, description, cost, shop });
}

export function deleteAssetRepair(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_asset_repair', { id });
}

// With an expiry date first, soonest first; then without, newest first.
export function listInsurancePolicies(): Promise<InsurancePolicy[]> {
  return invoke('plugin:data|list_insurance_policies');
}

export function createInsurancePolicy(policy: PolicyArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|create_insurance_policy', policy);
}

export function updateInsurancePolicy(id: number, policy: PolicyArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_insurance_policy', { id, ...policy });
}

export function deleteInsurancePolicy(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_insurance_policy', { id });
}

export function listJournalEntries(): Promise<JournalEntry[]> {
  return invoke('plugin:data|list_journal_entries');
}

export function createJournalEntry(entry: JournalArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|create_journal_entry', entry);
}

export function updateJournalEntry(id: number, entry: JournalArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_journal_entry', { id, ...entry });
}

export function deleteJournalEntry(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_journal_entry', { id });
}

export function listTfsaContributions(): Promise<TfsaContribution[]> {
  return invoke('plugin:data|list_tfsa_contributions');
}

export function addTfsaContribution(
  date: string,
  amount: number,
  description?: string | null,
  accountId?: number | null,
): Promise<null> {
  return invoke('plugin:data|add_tfsa_contribution', { date, amount, description, accountId });
}

export function deleteTfsaContribution(id: number): Promise<null> {
  return invoke('plugin:data|delete_tfsa_contribution', { id });
}

export function deleteAllTfsaContributions(): Promise<null> {
  return invoke('plugin:data|delete_all_tfsa_contributions');
}

export function getMedicalAidConfig(taxYear: string): Promise<MedicalAidConfig | null> {
  return invoke('plugin:data|get_medical_aid_config', { taxYear });
}

export function saveMedicalAidConfig(
  taxYear: string,
  memberCount: number,
  monthlyContribution: number,
  notes: string | null,
): Promise<ExecuteResult> {
  return invoke('plugin:data|save_medical_aid_config', {
    taxYear,
    memberCount,
    monthlyContribution,
    notes,
  });
}

export function deleteMedicalAidConfig(taxYear: string): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_medical_aid_config', { taxYear });
}

// Newest first; input_json and result_json are JSON text.
export function listTaxSimulations(): Promise<TaxSimulation[]> {
  return invoke('plugin:data|list_tax_simulations');
}

export function saveTaxSimulation(
  label: string,
  taxYear: string,
  input: unknown,
  result: unknown,
): Promise<ExecuteResult> {
  return invoke('plugin:data|save_tax_simulation', { label, taxYear, input, result });
}

export function deleteTaxSimulation(id: number): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_tax_simulation', { id });
}

// Newest first.
export function listWindfallPresets(): Promise<WindfallPreset[]> {
  return invoke('plugin:data|list_windfall_presets');
}

export function createWindfallPreset(
  name: string,
  allocations: WindfallAllocation[],
): Promise<null> {
  return invoke('plugin:data|create_windfall_preset', { name, allocations });
}

export function deleteWindfallPreset(id: number): Promise<null> {
  return invoke('plugin:data|delete_windfall_preset', { id });
}

// Oldest first.
export function listAllocationPresets(): Promise<AllocationPreset[]> {
  return invoke('plugin:data|list_allocation_presets');
}

export function createAllocationPreset(name: string, splits: AllocationSplit[]): Promise<null> {
  return invoke('plugin:data|create_allocation_preset', { name, splits });
}

export function updateAllocationPreset(
  id: number,
  name: string,
  splits: AllocationSplit[],
): Promise<null> {
  return invoke('plugin:data|update_allocation_preset', { id, name, splits });
}

export function deleteAllocationPreset(id: number): Promise<null> {
  return invoke('plugin:data|delete_allocation_preset', { id });
}

export async function listDismissedAlertKeys(): Promise<Set<string>> {
  return new Set(await invoke('plugin:data|list_dismissed_alert_keys'));
}

export function dismissAlert(key: string): Promise<ExecuteResult> {
  return invoke('plugin:data|dismiss_alert', { key });
}
