// Distributing a card's balance, allocating a windfall and allocating an income by a preset.
// The core reads every value as typed, computes the figures and checks the saves; each save
// writes all its transfers or none.
// The windfall and income-allocation presets as stored follow.
import { commandsOf } from '../lib/bridge';
import type { Done, Id, NoArgs } from './answers';
import type {
  AllocationPreset,
  AllocationSplit,
  DistributionFigures,
  DistributionQuestion,
  DistributionRow,
  PresetPreview,
  SharesSaved,
  WindfallAllocation,
  WindfallPreset,
} from './distributionTypes';

export type DistributionCommands = {
  'plugin:data|list_windfall_presets': { args: NoArgs; result: WindfallPreset[] };
  'plugin:data|create_windfall_preset': {
    args: { name: string; allocations: WindfallAllocation[] };
    result: Done;
  };
  'plugin:data|delete_windfall_preset': { args: Id; result: Done };
  'plugin:data|list_allocation_presets': { args: NoArgs; result: AllocationPreset[] };
  'plugin:data|create_allocation_preset': {
    args: { name: string; splits: AllocationSplit[] };
    result: Done;
  };
  'plugin:data|update_allocation_preset': {
    args: Id & { name: string; splits: AllocationSplit[] };
    result: Done;
  };
  'plugin:data|delete_allocation_preset': { args: Id; result: Done };
  'plugin:data|distribution_figures': { args: DistributionQuestion; result: DistributionFigures };
  'plugin:data|distribute_funds': {
    args: { sourceAccountId: number; rows: DistributionRow[]; note: string; balance: number };
    result: SharesSaved;
  };
  'plugin:data|allocate_windfall': {
    args: { landedAccountId: number | null; amount: string; rows: DistributionRow[] };
    result: SharesSaved;
  };
  'plugin:data|save_windfall_preset': {
    args: { name: string; amount: string; rows: DistributionRow[] };
    result: { checkMessage: string | null };
  };
  'plugin:data|allocation_previews': { args: { amount: number }; result: PresetPreview[] };
  'plugin:data|apply_allocation': {
    args: {
      presetId: number;
      sourceAccountId: number;
      amount: number;
      date: string;
      incomeId?: number;
    };
    result: { moved: number; accounts: number };
  };
  'plugin:data|allocation_percent_total': {
    args: { splits: DistributionRow[] };
    result: { total: number };
  };
  'plugin:data|save_allocation_preset': {
    args: { id: number | null; name: string; splits: DistributionRow[] };
    result: { checkMessage: string | null; created: boolean };
  };
};

const { invoke } = commandsOf<DistributionCommands>();

export const newDistributionRow = (): DistributionRow => ({
  accountId: null,
  mode: 'percent',
  value: '0',
});

export function distributionFigures(question: DistributionQuestion): Promise<DistributionFigures> {
  return invoke('plugin:data|distribution_figures', question);
}

// Dated by the core's today. `balance` is the source balance the figures were computed from:
// the core refuses the save when the card holds another one by now.
export function distributeFunds(
  sourceAccountId: number,
  rows: DistributionRow[],
  note: string,
  balance: number,
): Promise<SharesSaved> {
  return invoke('plugin:data|distribute_funds', { sourceAccountId, rows, note, balance });
}

export function allocateWindfall(
  landedAccountId: number | null,
  amount: string,
  rows: DistributionRow[],
): Promise<SharesSaved> {
  return invoke('plugin:data|allocate_windfall', { landedAccountId, amount, rows });
}

// The check that stopped the preset, or null once it is stored.
export async function saveWindfallPreset(
  name: string,
  amount: string,
  rows: DistributionRow[],
): Promise<string | null> {
  return (await invoke('plugin:data|save_windfall_preset', { name, amount, rows })).checkMessage;
}

// Every allocation preset, oldest first, with its preview for the income's amount.
export function allocationPreviews(amount: number): Promise<PresetPreview[]> {
  return invoke('plugin:data|allocation_previews', { amount });
}

export function applyAllocation(args: {
  presetId: number;
  sourceAccountId: number;
  amount: number;
  date: string;
  incomeId?: number;
}): Promise<{ moved: number; accounts: number }> {
  return invoke('plugin:data|apply_allocation', args);
}

// The sum the preset editor shows under "% Total".
export async function allocationPercentTotal(splits: DistributionRow[]): Promise<number> {
  return (await invoke('plugin:data|allocation_percent_total', { splits })).total;
}

export function saveAllocationPreset(
  id: number | null,
  name: string,
  splits: DistributionRow[],
): Promise<{ checkMessage: string | null; created: boolean }> {
  return invoke('plugin:data|save_allocation_preset', { id, name, splits });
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
