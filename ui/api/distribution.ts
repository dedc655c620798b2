// Distributing a card's balance, allocating a windfall and allocating an income by a preset.
// The core reads every value as typed, computes the figures and checks the saves; each save
// writes all its transfers or none.
// The windfall and income-allocation presets as stored follow.
import { commandsOf } from '../lib/bridge';
import type { Done, NoArgs, Shown } from './answers';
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
  'plugin:data|delete_windfall_preset': { args: Shown; result: Done };
  'plugin:data|list_allocation_presets': { args: NoArgs; result: AllocationPreset[] };
  'plugin:data|create_allocation_preset': {
    args: { name: string; splits: AllocationSplit[] };
    result: Done;
  };
  'plugin:data|update_allocation_preset': {
    args: Shown & { name: string; splits: AllocationSplit[] };
    result: Done;
  };
  'plugin:data|delete_allocation_preset': { args: Shown; result: Done };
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
  'plugin:data|apply_allocation': { args: AllocationApply; result: AllocationApplied };
  'plugin:data|allocation_percent_total': {
    args: { splits: DistributionRow[] };
    result: { total: number };
  };
  'plugin:data|save_allocation_preset': {
    args: { id: number | null; version: number | null; name: string; splits: DistributionRow[] };
    result: { checkMessage: string | null; created: boolean };
  };
};

// An income allocated by a preset as the dialog showed it: the preset's version and the cards of
// its preview's lines, which must still be there.
export interface AllocationApply {
  presetId: number;
  presetVersion: number;
  cardIds: number[];
  sourceAccountId: number;
  amount: number;
  date: string;
  incomeId?: number;
  incomeVersion?: number;
}

export interface AllocationApplied {
  moved: number;
  accounts: number;
}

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

export function applyAllocation(args: AllocationApply): Promise<AllocationApplied> {
  return invoke('plugin:data|apply_allocation', args);
}

// The sum the preset editor shows under "% Total".
export async function allocationPercentTotal(splits: DistributionRow[]): Promise<number> {
  return (await invoke('plugin:data|allocation_percent_total', { splits })).total;
}

// `preset` is the preset as the editor opened it; null for a new one.
export function saveAllocationPreset(
  preset: { id: number; version: number } | null,
  name: string,
  splits: DistributionRow[],
): Promise<{ checkMessage: string | null; created: boolean }> {
  const shown = { id: preset?.id ?? null, version: preset?.version ?? null };
  return invoke('plugin:data|save_allocation_preset', { ...shown, name, splits });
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

export function deleteWindfallPreset(preset: WindfallPreset): Promise<null> {
  return invoke('plugin:data|delete_windfall_preset', { id: preset.id, version: preset.version });
}

// Oldest first.
export function listAllocationPresets(): Promise<AllocationPreset[]> {
  return invoke('plugin:data|list_allocation_presets');
}

export function createAllocationPreset(name: string, splits: AllocationSplit[]): Promise<null> {
  return invoke('plugin:data|create_allocation_preset', { name, splits });
}

export function updateAllocationPreset(
  preset: AllocationPreset,
  name: string,
  splits: AllocationSplit[],
): Promise<null> {
  const { id, version } = preset;
  return invoke('plugin:data|update_allocation_preset', { id, version, name, splits });
}

export function deleteAllocationPreset(preset: AllocationPreset): Promise<null> {
  const { id, version } = preset;
  return invoke('plugin:data|delete_allocation_preset', { id, version });
}
