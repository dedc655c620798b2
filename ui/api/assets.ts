// The asset register and insurance pages' reads and checked saves (the set "assets"). Every
// figure, mark and check is the core's: a save answers the message of the check that stopped
// it, or the id written, and rejects with the refusal text when the write itself fails.
// The stored assets (with their value history and repairs) and policies, read and written as
// records, follow.
import { commandsOf } from '../lib/bridge';
import { type ExecuteResult, type NoArgs, type Shown, shownOf } from './answers';
import type {
  Asset,
  AssetArgs,
  AssetRepair,
  AssetValuePoint,
  InsurancePolicy,
  PolicyArgs,
} from './assetTypes';

export type AssetCommands = {
  'plugin:data|list_assets': { args: NoArgs; result: Asset[] };
  'plugin:data|create_asset': { args: AssetArgs; result: ExecuteResult };
  'plugin:data|update_asset': { args: Shown & AssetArgs; result: ExecuteResult };
  'plugin:data|set_asset_current_value': {
    args: Shown & { value: number };
    result: ExecuteResult;
  };
  'plugin:data|delete_asset': { args: Shown; result: ExecuteResult };
  'plugin:data|list_asset_value_history': { args: { assetId: number }; result: AssetValuePoint[] };
  'plugin:data|add_asset_value_history': {
    args: { assetId: number; value: number; recordedDate: string };
    result: ExecuteResult;
  };
  'plugin:data|list_asset_repairs': { args: { assetId: number }; result: AssetRepair[] };
  'plugin:data|add_asset_repair': {
    args: { assetId: number; date: string; description: string; cost: number; shop: string | null };
    result: ExecuteResult;
  };
  'plugin:data|delete_asset_repair': { args: Shown; result: ExecuteResult };
  'plugin:data|list_insurance_policies': { args: NoArgs; result: InsurancePolicy[] };
  'plugin:data|create_insurance_policy': { args: PolicyArgs; result: ExecuteResult };
  'plugin:data|update_insurance_policy': { args: Shown & PolicyArgs; result: ExecuteResult };
  'plugin:data|delete_insurance_policy': { args: Shown; result: ExecuteResult };
  'plugin:assets|asset_register': { args: { filter: AssetFilter }; result: AssetRegister };
  'plugin:assets|save_asset': { args: AssetFields & Partial<Shown>; result: SaveAnswer };
  'plugin:assets|update_asset_value': {
    args: Shown & { value: string };
    result: { saved: boolean; changed: boolean };
  };
  'plugin:assets|add_repair': {
    args: RepairFields & { assetId: number };
    result: { saved: boolean };
  };
  'plugin:assets|insurance_overview': {
    args: { filter: PolicyFilter };
    result: InsuranceOverview;
  };
  'plugin:assets|save_policy': { args: PolicyFields & Partial<Shown>; result: SaveAnswer };
};

const { invoke } = commandsOf<AssetCommands>();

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

// The edited asset as its page showed it, or null for a new one.
export function saveAsset(shown: Shown | null, fields: AssetFields): Promise<SaveAnswer> {
  return invoke(
    'plugin:assets|save_asset',
    shown === null ? fields : { ...shownOf(shown), ...fields },
  );
}

// saved false: the text is no amount of 0 or more; changed: a new value was recorded.
export function updateAssetValue(
  shown: Shown,
  value: string,
): Promise<{ saved: boolean; changed: boolean }> {
  return invoke('plugin:assets|update_asset_value', { ...shownOf(shown), value });
}

// False when the description is blank, the cost no number or the date no day.
export async function addRepair(assetId: number, fields: RepairFields): Promise<boolean> {
  return (await invoke('plugin:assets|add_repair', { assetId, ...fields })).saved;
}

export function insuranceOverview(filter: PolicyFilter): Promise<InsuranceOverview> {
  return invoke('plugin:assets|insurance_overview', { filter });
}

// The edited policy as its page showed it, or null for a new one.
export function savePolicy(shown: Shown | null, fields: PolicyFields): Promise<SaveAnswer> {
  return invoke(
    'plugin:assets|save_policy',
    shown === null ? fields : { ...shownOf(shown), ...fields },
  );
}

// Newest first.
export function listAssets(): Promise<Asset[]> {
  return invoke('plugin:data|list_assets');
}

// A known value also starts the value history: the current value on the purchase date.
export function createAsset(asset: AssetArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|create_asset', asset);
}

export function updateAsset(shown: Shown, asset: AssetArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_asset', { ...shownOf(shown), ...asset });
}

// Marks the value known; adds no value point.
export function setAssetCurrentValue(shown: Shown, value: number): Promise<ExecuteResult> {
  return invoke('plugin:data|set_asset_current_value', { ...shownOf(shown), value });
}

export function deleteAsset(shown: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_asset', shownOf(shown));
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

export function deleteAssetRepair(shown: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_asset_repair', shownOf(shown));
}

// With an expiry date first, soonest first; then without, newest first.
export function listInsurancePolicies(): Promise<InsurancePolicy[]> {
  return invoke('plugin:data|list_insurance_policies');
}

export function createInsurancePolicy(policy: PolicyArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|create_insurance_policy', policy);
}

export function updateInsurancePolicy(shown: Shown, policy: PolicyArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_insurance_policy', { ...shownOf(shown), ...policy });
}

export function deleteInsurancePolicy(shown: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_insurance_policy', shownOf(shown));
}
