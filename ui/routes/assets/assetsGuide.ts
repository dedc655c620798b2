// The assets page's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const ASSETS_TIP =
  'Some assets qualify for tax benefits in South Africa. Rental properties can deduct expenses (bond interest, rates, maintenance). Capital gains on asset sales are taxed — annual exclusion is R40\u00a0000. Retirement annuities and endowments have specific tax treatment.';

export const ASSETS_GUIDE: readonly GuideSection[] = [
  {
    icon: '🏠',
    heading: 'Overview',
    items: [
      { label: 'Appreciating', desc: 'things that gain value: property, art, collectibles' },
      { label: 'Depreciating', desc: 'things that lose value: vehicles, electronics, furniture' },
      'Each asset shows what you paid, what it is worth now and the gain or loss',
    ],
  },
  {
    icon: '➕',
    heading: 'Adding Assets',
    items: [
      { label: 'New Asset', desc: 'choose the category and type, then the price and date' },
      {
        label: 'Unknown value',
        desc: 'untick "I know the current value" and update it later',
      },
      { label: 'Linked card', desc: 'the card the asset was paid from or is financed on' },
      { label: 'Payment plan', desc: 'remaining balance and monthly payment of a loan or bond' },
      {
        label: 'Insurance and maintenance',
        desc: 'provider, policy, premium, expiry and the next service date',
      },
    ],
  },
  {
    icon: '📊',
    heading: 'Summary Bar',
    items: [
      { label: 'Total Value', desc: 'the current value of the assets in the filter' },
      { label: 'Appreciating', desc: 'the value of all appreciating assets' },
      { label: 'Depreciating', desc: 'the value of all depreciating assets' },
      { label: 'Total Gain/Loss', desc: 'total value less what the filtered assets cost' },
      'Assets with an unknown value are left out',
    ],
  },
  {
    icon: '📋',
    heading: 'Table Actions',
    items: [
      {
        label: 'Expand',
        desc: 'details, insurance, maintenance, repairs, monthly cost and value trend',
      },
      { label: 'Current value', desc: 'inline edit to update current value (creates history record)' },
      { label: 'Edit', desc: 'change any field of the asset' },
      { label: 'Delete', desc: 'removes the asset with its value history and repairs' },
    ],
  },
  {
    icon: '🔍',
    heading: 'Filters',
    items: [
      { label: 'All', desc: 'every asset' },
      { label: 'Appreciating / Depreciating', desc: 'one category only' },
    ],
  },
  {
    icon: '❓',
    heading: 'Guide',
    items: [
      { label: 'Green dot', desc: 'the value is up to date' },
      { label: 'Outdated', desc: 'no update for more than 6 months' },
      {
        label: 'Seems high / Seems low',
        desc: 'the value is above 150% or below 50% of the depreciation estimate',
      },
      { label: 'Unknown', desc: 'no current value recorded yet' },
    ],
  },
];
