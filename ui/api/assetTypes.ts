// The asset register's and the insurance policies' stored records (their tables' column names)
// and the arguments of their writes.

export interface Asset {
  id: number;
  version: number;
  name: string;
  category: 'appreciating' | 'depreciating' | string;
  asset_type: string;
  purchase_price: number;
  purchase_date: string;
  current_value: number;
  account_id: number | null;
  notes: string | null;
  year: number | null;
  model: string | null;
  mileage: number | null;
  area_sqm: number | null;
  value_known: boolean;
  remaining_balance: number | null;
  monthly_payment: number | null;
  recurring_id: number | null;
  insurance_provider: string | null;
  insurance_policy: string | null;
  insurance_premium: number | null;
  insurance_expiry: string | null;
  next_maintenance: string | null;
  maintenance_note: string | null;
  created_at: string | null;
  updated_at: string | null;
}

export interface AssetValuePoint {
  id: number;
  version: number;
  value: number;
  recorded_date: string;
}

export interface AssetRepair {
  id: number;
  version: number;
  asset_id: number;
  date: string;
  description: string;
  cost: number;
  shop: string | null;
  created_at: string | null;
}

export interface InsurancePolicy {
  id: number;
  version: number;
  name: string;
  provider: string;
  policy_number: string | null;
  policy_type: string;
  monthly_premium: number;
  annual_premium: number | null;
  coverage_amount: number | null;
  start_date: string | null;
  expiry_date: string | null;
  beneficiary: string | null;
  notes: string | null;
  asset_id: number | null;
  created_at: string | null;
  updated_at: string | null;
}

// The fields of a write: a key left out takes the operation's default; null is stored as NULL.
export type AssetArgs = {
  name: string;
  category: string;
  assetType: string;
  purchasePrice: number;
  purchaseDate: string;
  currentValue: number;
  accountId: number | null;
  notes: string | null;
  year: number | null;
  model: string | null;
  mileage: number | null;
  areaSqm: number | null;
  valueKnown?: boolean;
  remainingBalance?: number | null;
  monthlyPayment?: number | null;
  recurringId?: number | null;
  insuranceProvider?: string | null;
  insurancePolicy?: string | null;
  insurancePremium?: number | null;
  insuranceExpiry?: string | null;
  nextMaintenance?: string | null;
  maintenanceNote?: string | null;
};

// The fields of a write: a key left out takes the operation's default; null is stored as NULL.
export type PolicyArgs = {
  name: string;
  provider: string;
  policyNumber: string | null;
  policyType: string;
  monthlyPremium: number;
  annualPremium: number | null;
  coverageAmount: number | null;
  startDate: string | null;
  expiryDate: string | null;
  beneficiary: string | null;
  notes: string | null;
  assetId: number | null;
};
