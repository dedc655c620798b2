// The asset register and insurance pages' reads and checked saves (the set "assets"). Every
// figure, mark and check is the core's: a save answers the message of the check that stopped
// it, or the id written, and rejects with the refusal text when the write itself fails.
import { invoke } from '../lib/bridge';
import type { Asset, InsurancePolicy } from './types';

export type AssetFilter = 'all' | 'appreciating' | 'depreciating';
export type ValueHealth = 'fresh' | 'stale' | 'way-over' | 'way-under' | 'unknown';
// A date to act on: already past, or close (insurance within 30 days, a service within 14).
export type DateMark = 'overdue' | 'soon' | null;

export interface MonthlyCost {
  depreciation: number;
  insurance: number;
  repayment: number;
  total: number;
}

export interface AssetRow extends Asset {
  estimate: number | null;
  health: ValueHealth;
  gain: number | null;
  gainPercent: number | null;
  paidShare: number | null;
  monthlyCost: MonthlyCost;
  insuranceDays: number | null;
  maintenanceDays: number | null;
  insuranceMark: DateMark;
  maintenanceMark: DateMark;
  repairsTotal: number;
}

export interface AssetRegister {
  currency: string;
  assets: AssetRow[];
  summary: { totalValue: number; appreciating: number; depreciating: number; totalGain: number };
  count: number;
  anyAssets: boolean;
}

export type PolicyType = 'health' | 'life' | 'home' | 'vehicle' | 'other';
export type PolicyFilter = 'all' | PolicyType;

export interface PolicyTimeline {
  percentElapsed: number;
  daysLeft: number;
  expired: boolean;
}

// Where a policy stands by its expiry: none set, past, within 30 days, or further off.
export type ExpiryState = 'none' | 'expired' | 'soon' | 'active';

export interface PolicyRow extends InsurancePolicy {
  key: string;
  source: 'standalone' | 'asset';
  daysLeft: number | null;
  expiryState: ExpiryState;
  badge: string | null;
  status: string;
  timeline: PolicyTimeline | null;
}

export interface InsuranceOverview {
  currency: string;
  rows: PolicyRow[];
  totals: {
    monthly: number;
    annual: number;
    coverage: number | null;
    expiringSoon: number;
    count: number;
  };
  anyRows: boolean;
  // The retirement deduction of the tax year containing today.
  taxYear: string;
  retirementPercent: number; // of income, e.g. 27.5
  retirementCap: number; // rand a year
}

// The asset dialogs' fields as typed; numbers stay text for the core to read.
export interface AssetFields {
  name: string;
  category: 'appreciating' | 'depreciating';
  assetType: string;
  purchasePrice: string;
  currentValue: string;
  valueKnown: boolean;
  purchaseDate: string;
  accountId: number | null;
  recurringId: number | null;
  notes: string;
  year: string;
  model: string;
  mileage: string;
  areaSqm: string;
  remainingBalance: string;
  monthlyPayment: string;
  insuranceProvider: string;
  insurancePolicy: string;
  insurancePremium: string;
  insuranceExpiry: string;
  nextMaintenance: string;
  maintenanceNote: string;
}

// The policy dialog's fields as typed.
export interface PolicyFields {
  name: string;
  provider: string;
  policyNumber: string;
  policyType: PolicyType;
  monthlyPremium: string;
  annualPremium: string;
  coverageAmount: string;
  startDate: string;
  expiryDate: string;
  beneficiary: string;
  notes: string;
  assetId: number | null;
}

export interface RepairFields {
  date: string;
  description: string;
  cost: string;
  shop: string;
}

export interface SaveAnswer {
  checkMessage: string | null;
  id: number | null;
}

export function assetRegister(filter: AssetFilter): Promise<AssetRegister> {
  return invoke('plugin:assets|asset_register', { filter });
}

// `id` null saves a new asset.
export function saveAsset(id: number | null, fields: AssetFields): Promise<SaveAnswer> {
  return invoke('plugin:assets|save_asset', id === null ? fields : { id, ...fields });
}

// saved false: the text is no amount of 0 or more; changed: a new value was recorded.
export function updateAssetValue(
  id: number,
  value: string,
): Promise<{ saved: boolean; changed: boolean }> {
  return invoke('plugin:assets|update_asset_value', { id, value });
}

// False when the description is blank, the cost no number or the date no day.
export async function addRepair(assetId: number, fields: RepairFields): Promise<boolean> {
  return (await invoke('plugin:assets|add_repair', { assetId, ...fields })).saved;
}

export function insuranceOverview(filter: PolicyFilter): Promise<InsuranceOverview> {
  return invoke('plugin:assets|insurance_overview', { filter });
}

export function savePolicy(id: number | null, fields: PolicyFields): Promise<SaveAnswer> {
  return invoke('plugin:assets|save_policy', id === null ? fields : { id, ...fields });
}
