// The reports page's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const REPORTS_GUIDE_TIP =
  "When filing your ITR12 tax return, you'll need annual totals for income and expenses. " +
  'Reports give you these numbers at a glance. Keep records of tax-deductible categories ' +
  '(Medical, Home Office, Education, Travel, Insurance). The Tax Year Summary on the Medical ' +
  'page shows your annual medical credit.';

export const REPORTS_GUIDE_SECTIONS: readonly GuideSection[] = [
  {
    icon: '📊',
    heading: 'Overview',
    items: [
      'Visual reports and charts showing your financial health',
      'See net worth trends, income vs expenses, spending patterns',
    ],
  },
  {
    icon: '📈',
    heading: 'Available Charts',
    items: [
      { label: 'Net Worth', desc: 'total assets over time' },
      { label: 'Income vs Expenses', desc: 'monthly comparison' },
      { label: 'Spending by Category', desc: 'where your money goes' },
      { label: 'Month-over-month', desc: 'growth trends' },
      { label: 'Balance by Account', desc: 'per-card tracking' },
    ],
  },
  {
    icon: '🔍',
    heading: 'Using Reports',
    items: [
      'Select a time period to filter data',
      'Charts update automatically',
      'Use insights to understand financial patterns',
      'Identify tax-deductible categories in spending',
    ],
  },
];
