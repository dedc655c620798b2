// The insurance page's guide. The tip's retirement deduction is the current tax year's, from
// the core's tables.
import type { GuideSection } from '../../components/GuideDialog';
import { POLICY_TYPES } from '../../dialogs/insurance/policyTypes';
import type { InsuranceOverview } from '../../api/assets';
import { formatCount } from '../../lib/numbers';

export function insuranceTip(overview: InsuranceOverview): string {
  return `Some insurance premiums are tax-deductible in South Africa. Retirement annuity contributions reduce taxable income (up to ${formatCount(overview.retirementPercent)}% of income, max R${formatCount(overview.retirementCap)}/year in ${overview.taxYear}). Medical scheme contributions qualify for the medical tax credit on this page. Life insurance premiums are generally NOT deductible for individuals.`;
}

export const INSURANCE_GUIDE: readonly GuideSection[] = [
  {
    icon: '🛡️',
    heading: 'Overview',
    items: [
      'Track every policy: premiums, cover, beneficiaries and expiry',
      { label: 'Tiles', desc: 'monthly premiums, annual cost, total cover and policies expiring soon' },
      { label: 'Filters', desc: 'show one policy type at a time' },
    ],
  },
  {
    icon: '📂',
    heading: 'Policy Types',
    items: POLICY_TYPES.map((info) => ({ label: info.label, desc: info.description })),
  },
  {
    icon: '➕',
    heading: 'Adding Policies',
    items: [
      { label: 'New Policy', desc: 'name and provider are required' },
      { label: 'Premiums', desc: 'the monthly premium, and the annual premium when it differs' },
      { label: 'Coverage Amount', desc: 'the insured value, counted in Total Coverage' },
      { label: 'Dates', desc: 'start and expiry dates drive the badges and the timeline' },
      { label: 'Linked Asset', desc: 'the property or vehicle the policy covers' },
    ],
  },
  {
    icon: '📋',
    heading: 'Table Features',
    items: [
      { label: 'Expand', desc: 'details, the linked asset and the timeline of the cover period' },
      { label: 'Expired', desc: 'red badge once the expiry date has passed' },
      { label: 'Expiring', desc: 'yellow badge with the days left, within 30 days' },
      { label: 'Active', desc: 'green dot when the expiry is further off' },
    ],
  },
  {
    icon: '🔄',
    heading: 'Auto-Import',
    items: [
      'policies set on Assets (via Edit → Insurance section) appear here automatically',
      'They carry the tag "via asset": edit them on the Assets page',
    ],
  },
];
