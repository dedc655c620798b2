// The medical aid page's guide. Its credit figures are those of the tax year the page shows,
// from the core's tables.
import type { GuideSection } from '../../components/GuideDialog';
import { formatCount } from '../../lib/numbers';
import type { MedicalOverview } from '../../api/medical';

// R376
const rand = (amount: number) => `R${formatCount(amount)}`;

export const MEDICAL_GUIDE_TIP =
  "The medical tax credit is automatic — you don't need to claim it separately. It's applied when your employer calculates PAYE. If you file an ITR12 return, ensure your medical scheme membership is reflected. The credit is NOT affected by how much you spend on medical — it's a fixed amount per member.";

export function medicalGuideSections(overview: MedicalOverview): readonly GuideSection[] {
  const first = overview.firstTwoMembers;
  const further = overview.additionalDependant;
  const family = 2 * first + 2 * further;
  return [
    {
      icon: '🏥',
      heading: 'Overview',
      items: [
        {
          label: 'Purpose',
          desc: 'Track medical expenses and calculate your SARS Medical Scheme Fees Tax Credit',
        },
        {
          label: 'Fixed monthly credit',
          desc: 'not based on what you spend - it reduces your tax directly',
        },
      ],
    },
    {
      icon: '💰',
      heading: 'How the Tax Credit Works',
      items: [
        { label: 'First 2 members', desc: `${rand(first)}/month each in ${overview.taxYear}` },
        { label: 'Additional dependants', desc: `${rand(further)}/month each` },
        {
          label: 'Direct reduction',
          desc: "the credit reduces your tax payable directly (it's not a deduction)",
        },
        {
          label: 'Example',
          desc: `Family of 4 = (2 × ${rand(first)}) + (2 × ${rand(further)}) = ${rand(family)}/month = ${rand(family * 12)}/year off your tax`,
        },
      ],
    },
    {
      icon: '⚙️',
      heading: 'Medical Aid Config',
      items: [
        { label: 'Tax year', desc: 'select your tax year' },
        { label: 'Members', desc: 'set number of members on your medical aid (1-10)' },
        { label: 'Contribution', desc: 'enter your monthly medical aid contribution' },
        { label: 'Saved per year', desc: 'stored per tax year for reference' },
      ],
    },
    {
      icon: '🧮',
      heading: 'Tax Credit Calculator',
      items: [
        { label: 'Automatic totals', desc: 'calculates your monthly and annual credit' },
        { label: 'Effective cost', desc: 'shows what you actually pay after the credit' },
        { label: 'SARS rates', desc: 'uses fixed SARS rates that update yearly' },
      ],
    },
    {
      icon: '📋',
      heading: 'Tax Year Summary',
      items: [
        { label: 'Contributions paid', desc: 'total medical aid contributions paid this year' },
        { label: 'Other expenses', desc: 'from Medical-categorized transactions' },
        { label: 'Credit received', desc: 'total credit received from SARS' },
        { label: 'Out-of-pocket', desc: 'contributions + other expenses - credit' },
      ],
    },
    {
      icon: '📝',
      heading: 'Expense Tracker',
      items: [
        {
          label: 'Medical transactions',
          desc: "shows all transactions with the 'Medical' category",
        },
        { label: 'Grouped by month', desc: 'with subtotals per month' },
        {
          label: 'Adding entries',
          desc: 'use the Expense button (side rail) and select Medical category',
        },
        { label: 'Refunds', desc: 'appear in green' },
      ],
    },
  ];
}
