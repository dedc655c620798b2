// The five policy types in their order, each with its label, its description in the policy
// dialog, its icon and its colour. A stored type outside the list shows as Other.
import type { IconName } from '../../components/icons';
import type { PolicyType } from '../../api/assets';

export interface PolicyTypeInfo {
  type: PolicyType;
  label: string;
  description: string;
  icon: IconName;
  color: string;
}

export const POLICY_TYPES: readonly PolicyTypeInfo[] = [
  {
    type: 'health',
    label: 'Health',
    description: 'Medical aid, hospital plans, gap cover',
    icon: 'heart',
    color: '#60a5fa',
  },
  {
    type: 'life',
    label: 'Life',
    description: 'Life & disability cover - consider naming a beneficiary',
    icon: 'shield',
    color: '#4ade80',
  },
  {
    type: 'home',
    label: 'Home',
    description: 'Home contents or buildings cover - link the property asset',
    icon: 'assets',
    color: '#fbbf24',
  },
  {
    type: 'vehicle',
    label: 'Vehicle',
    description: 'Car & bike cover - link the vehicle asset',
    icon: 'car',
    color: '#f87171',
  },
  {
    type: 'other',
    label: 'Other',
    description: 'Travel, pet, gadget and everything else',
    icon: 'document',
    color: '#9ca3af',
  },
];

export function policyTypeInfo(type: string): PolicyTypeInfo {
  return POLICY_TYPES.find((info) => info.type === type) ?? POLICY_TYPES[POLICY_TYPES.length - 1];
}
