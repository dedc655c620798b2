// Distributing a card's balance, allocating a windfall and allocating an income by a preset.
// The core reads every value as typed, computes the figures and checks the saves; each save
// writes all its transfers or none.
import { invoke } from '../lib/bridge';
import type {
  DistributionFigures,
  DistributionQuestion,
  DistributionRow,
  PresetPreview,
  SharesSaved,
} from './types';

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
