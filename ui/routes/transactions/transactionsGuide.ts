// The register's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const TRANSACTIONS_GUIDE_SECTIONS: readonly GuideSection[] = [
  {
    icon: '📋',
    heading: 'Overview',
    items: [
      { label: 'All transactions', desc: 'View, search, and manage all income and expense transactions' },
      { label: 'Filtering', desc: 'Filter by date, category, card, or keyword' },
    ],
  },
  {
    icon: '➕',
    heading: 'Adding Transactions',
    items: [
      { label: 'Income button', desc: 'Use Income button (side rail) for money received' },
      { label: 'Expense button', desc: 'Use Expense button (side rail) for money spent' },
      { label: 'Details', desc: 'Set date, amount, category, card, and optional description' },
      { label: 'Receipt breakdowns', desc: 'Add tax amount and shipping for receipt breakdowns' },
    ],
  },
  {
    icon: '🔍',
    heading: 'Search & Filter',
    items: [
      { label: 'Text search', desc: 'Searches across descriptions and categories' },
      { label: 'Filters', desc: 'Filter by date range, card, and category' },
      { label: 'Filtered total', desc: 'Shows sum of visible transactions' },
      { label: 'Sorting', desc: 'Sort by date or amount' },
    ],
  },
  {
    icon: '✏️',
    heading: 'Editing',
    items: [
      { label: 'Inline editing', desc: 'Click any transaction to edit it' },
      { label: 'Changeable fields', desc: 'Change amount, category, description, or date' },
      { label: 'Deleting', desc: 'Delete transactions with confirmation' },
    ],
  },
  {
    icon: '🏷️',
    heading: 'Categories & Tags',
    items: [
      { label: 'Categories', desc: 'Organize transactions (Groceries, Transport, Medical, etc.)' },
      { label: 'Auto-tags', desc: 'Add keywords based on description' },
      { label: 'Tax-relevant', desc: 'Tax-relevant categories: Medical, Home Office, Education, Travel' },
      { label: 'Management', desc: 'Manage categories in Settings' },
    ],
  },
];

export const TRANSACTIONS_GUIDE_TIP =
  'Keep accurate records — SARS may request proof of expenses during an audit. Categories like Medical, Home Office, Education, and Travel may qualify for deductions. Use the Medical page to track medical scheme tax credits. The Tax Estimator tool helps predict your tax obligation.';
