// The distribute, windfall and income-allocation dialogs: their rows, figures and presets.

export interface WindfallAllocation {
  accountId: number;
  percent: number;
}

export interface WindfallPreset {
  id: number;
  version: number;
  name: string;
  allocations: WindfallAllocation[];
  created_at: string | null;
}

export interface AllocationSplit {
  accountId: number;
  percent?: number;
  amount?: number;
}

export interface AllocationPreset {
  id: number;
  version: number;
  name: string;
  splits: AllocationSplit[];
  created_at: string | null;
}

// A destination row of the distribute and windfall dialogs, and a split in the allocation
// preset editor: the card (none until chosen), how the value reads, and the value as typed.
export type ShareMode = 'percent' | 'amount';

export interface DistributionRow {
  accountId: number | null;
  mode: ShareMode;
  value: string;
}

export type DistributionQuestion =
  | { kind: 'distribute'; sourceAccountId: number | null; rows: DistributionRow[] }
  | { kind: 'windfall'; landedAccountId: number | null; amount: string; rows: DistributionRow[] };

// The figures the distribute and windfall dialogs show while the user types.
export interface DistributionFigures {
  // The source card's balance, or the amount received.
  base: number;
  totalPercent: number;
  remainingPercent: number;
  totalMoved: number;
  remainingAmount: number;
  ready: boolean;
  // Above 100 %: the meter marked over, the percent rows' mode buttons locked.
  over: boolean;
  // 100 % or more: no further destination.
  full: boolean;
  warning: string | null;
  rows: { percent: number; amount: number; valid: boolean }[];
}

// A save's answer: the failed check's text (nothing written), else null.
export interface SharesSaved {
  checkMessage: string | null;
  transfers: number;
  base: number;
}

export interface AllocationLine {
  accountId: number;
  accountName: string;
  accountColor: string;
  amount: number;
  percent: number;
  fixed: boolean;
}

export interface AllocationPreview {
  total: number;
  lines: AllocationLine[];
  unallocated: number;
}

export interface PresetPreview {
  id: number;
  version: number;
  name: string;
  splits: AllocationSplit[];
  preview: AllocationPreview;
}
