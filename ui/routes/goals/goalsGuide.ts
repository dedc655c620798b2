// The goals page's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const GOALS_GUIDE_TIP =
  "Savings goals don't directly affect tax, but parking savings in a tax-free savings account (TFSA) means all interest, dividends, and capital gains are tax-free. Your annual TFSA limit is R36\u00a0000 (R500\u00a0000 lifetime).";

export const GOALS_GUIDE: readonly GuideSection[] = [
  {
    icon: '🎯',
    heading: 'Overview',
    items: [
      { label: 'Savings targets', desc: 'Set savings targets with deadlines and track progress' },
      { label: 'Visual tracking', desc: 'Visual progress bars and estimated completion dates' },
    ],
  },
  {
    icon: '➕',
    heading: 'Creating Goals',
    items: [
      { label: "Click 'New Goal'", desc: 'Set name, target amount, and deadline' },
      { label: 'Account linking', desc: 'Optionally link to a card/account for automatic tracking' },
      { label: 'Initial contribution', desc: 'Set an initial contribution amount' },
    ],
  },
  {
    icon: '📊',
    heading: 'Tracking Progress',
    items: [
      { label: 'Progress bar', desc: 'Fills as you contribute' },
      { label: 'Remaining & deadline', desc: 'Remaining amount and days until deadline shown' },
      { label: 'Estimates', desc: 'Estimated completion date based on your saving rate' },
      { label: 'Completion', desc: 'Goals marked Complete when target is reached' },
    ],
  },
  {
    icon: '💰',
    heading: 'Fund Distribution',
    items: [
      {
        label: 'Distribute funds',
        desc: 'Use the arrows icon on cards to distribute funds across multiple cards by percentage or fixed amount',
      },
      { label: 'Goal linking', desc: 'Link distributed savings to specific goals' },
    ],
  },
];
