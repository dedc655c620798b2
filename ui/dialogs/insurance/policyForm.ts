// The policy dialog's form: a new policy's defaults and a stored policy's fields as the user
// sees them (empty for none, and for a monthly premium of 0).
import type { PolicyFields, PolicyType } from '../../api/assets';
import { fieldText } from '../../lib/numbers';
import { policyTypeInfo } from './policyTypes';
import type { InsurancePolicy } from '../../api/assetTypes';

export const NEW_POLICY: PolicyFields = {
  name: '',
  provider: '',
  policyNumber: '',
  policyType: 'other',
  monthlyPremium: '',
  annualPremium: '',
  coverageAmount: '',
  startDate: '',
  expiryDate: '',
  beneficiary: '',
  notes: '',
  assetId: null,
};

export function policyFieldsOf(policy: InsurancePolicy, assetIds: readonly number[]): PolicyFields {
  const linked = policy.asset_id !== null && assetIds.includes(policy.asset_id);
  return {
    name: policy.name,
    provider: policy.provider,
    policyNumber: fieldText(policy.policy_number),
    policyType: policyTypeInfo(policy.policy_type).type as PolicyType,
    monthlyPremium: policy.monthly_premium === 0 ? '' : String(policy.monthly_premium),
    annualPremium: fieldText(policy.annual_premium),
    coverageAmount: fieldText(policy.coverage_amount),
    startDate: fieldText(policy.start_date),
    expiryDate: fieldText(policy.expiry_date),
    beneficiary: fieldText(policy.beneficiary),
    notes: fieldText(policy.notes),
    assetId: linked ? policy.asset_id : null,
  };
}
