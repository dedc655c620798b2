// The dashboard's page guide.
import type { GuideSection } from '../../components/GuideDialog';

export const DASHBOARD_GUIDE: readonly GuideSection[] = [
  {
    icon: '👋',
    heading: 'Welcome',
    items: [
      'Your financial overview — see all accounts, assets, budgets, goals, and recent activity at a glance',
    ],
  },
  {
    icon: '💰',
    heading: 'Net Worth',
    items: [
      'Top card shows your total net worth',
      'Click to expand and see breakdown: card balances + asset values',
      'Excludes hidden cards and unknown-value assets',
    ],
  },
  {
    icon: '💳',
    heading: 'Card Strip',
    items: [
      'Each card shows balance in its custom color',
      'Click card to filter transactions to that card',
      'Pencil icon → change card color',
      'Arrows icon → distribute funds across multiple cards by % or amount',
      'Hide icon → hide card from view',
      'Trash icon → delete card with confirmation',
      'Overdraft badges appear when balance is negative',
    ],
  },
  {
    icon: '📊',
    heading: 'Right Panel Tabs',
    items: [
      'Budgets — monthly spending limits and usage',
      'Goals — savings targets and progress',
      'Bills — recurring expenses summary',
      'Debit Orders — automatic monthly deductions and upcoming debits',
      'Assets — asset overview with total value',
    ],
  },
  {
    icon: '📋',
    heading: 'Recent Activity',
    items: [
      'Recent tab — latest income and expense transactions',
      'Activity tab — transfers, distributions, budgets created, goals set, assets added, cards opened, insurance added',
      'Click any transaction to edit it',
    ],
  },
  {
    icon: '🔧',
    heading: 'Side Rail',
    items: [
      'Income — log money received',
      'Expense — log money spent',
      'Transfer — move money between cards',
      'Windfall — split a one-time amount across cards (saveable presets)',
      'Budget — create a new spending limit',
      'Goal — set a new savings target',
      'New Asset — add an asset to track',
      'Recurring (bottom) — manage recurring transactions',
    ],
  },
  {
    icon: '❓',
    heading: 'Guide',
    items: ['Click the ? icon (bottom-left) anytime for this guide'],
  },
];

export const DASHBOARD_TIP =
  'Your dashboard is your financial command center. Check it daily to stay on top of spending, ' +
  'monitor budgets, and track progress toward goals. Use the Fund Distribution feature (arrows ' +
  'icon on cards) to split your paycheck across savings, bills, and everyday spending.';
