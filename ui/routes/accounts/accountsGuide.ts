// The cards page's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const ACCOUNTS_GUIDE_SECTIONS: readonly GuideSection[] = [
  {
    icon: '💳',
    heading: 'Overview',
    items: [
      'View all your cards and accounts in detail',
      'See balances, types, purposes, and transaction history per card',
    ],
  },
  {
    icon: '📋',
    heading: 'Card Types',
    items: [
      { label: 'Checking', desc: 'everyday transaction account' },
      { label: 'Savings', desc: 'money set aside for later' },
      { label: 'Credit', desc: 'borrowed funds (track repayment)' },
      { label: 'Debit', desc: 'card linked to checking account' },
      { label: 'Cash', desc: 'physical money on hand' },
      { label: 'Wallet', desc: 'loyalty/reward card (track points)' },
    ],
  },
  {
    icon: '🔧',
    heading: 'Card Actions',
    items: [
      'Click a card to view its full detail page',
      'See transaction history filtered to that card',
      'Edit name, type, purpose, color inline on dashboard cards',
      'Set overdraft limits for checking/credit cards',
      'Track loyalty points and expiry for wallet cards',
    ],
  },
  {
    icon: '🧮',
    heading: 'Balance Calculation',
    items: [
      'Balance = starting balance + all transactions (income minus expenses)',
      'Negative balances shown in red',
      'Overdraft cards show utilization meter when overdrawn',
    ],
  },
  {
    icon: '📊',
    heading: 'Net Worth',
    items: [
      'Net worth = all visible card balances + known asset values',
      'Hidden cards excluded from net worth',
    ],
  },
];

export const ACCOUNTS_GUIDE_TIP =
  'Interest earned on savings accounts is taxable above the annual exemption (R23\u00a0800 for under 65, R34\u00a0500 for 65+). Track interest income to declare at tax time. Credit card interest is NOT tax-deductible for personal use.';
