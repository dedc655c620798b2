// The budgets page's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const BUDGETS_GUIDE: readonly GuideSection[] = [
  {
    icon: '📊',
    heading: 'Overview',
    items: [
      {
        label: 'Monthly limits',
        desc: 'Set monthly spending limits for categories and track usage',
      },
      { label: 'Warnings', desc: 'Shown when close to or over budget' },
    ],
  },
  {
    icon: '➕',
    heading: 'Creating Budgets',
    items: [
      { label: "Click 'New Budget'", desc: 'Enter category name and monthly limit' },
      { label: 'Auto-activation', desc: 'Budgets auto-activate for the current month' },
      {
        label: 'Expense matching',
        desc: 'Each expense with a matching category counts toward the budget',
      },
    ],
  },
  {
    icon: '📈',
    heading: 'Tracking Usage',
    items: [
      { label: 'Progress bar', desc: 'Shows utilization (green/yellow/red)' },
      {
        label: 'Color coding',
        desc: 'Red = over budget, yellow = approaching limit, green = on track',
      },
      { label: 'Per-budget amounts', desc: 'Amount spent vs remaining shown per budget' },
      {
        label: 'Monthly reset',
        desc: "Budgets reset each month — unused amounts don't carry over",
      },
    ],
  },
  {
    icon: '🔧',
    heading: 'Managing Budgets',
    items: [
      { label: 'Editing', desc: 'Click a budget to edit its limit or category' },
      { label: 'Deleting', desc: 'Delete budgets you no longer need' },
      { label: 'Multiple budgets', desc: 'Create multiple budgets for different spending areas' },
    ],
  },
];

export const BUDGETS_TIP =
  "Budgets help you control spending but don't directly affect tax. However, tracking " +
  'categories like Home Office, Medical, Education, and Travel can help identify ' +
  'tax-deductible expenses when filing your ITR12.';
