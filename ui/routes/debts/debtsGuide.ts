// The debt planner's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const DEBTS_GUIDE_TIP =
  'the fastest path to wealth is eliminating high-interest debt. Every rand at 20%+ costs more than most investments earn.';

export const DEBTS_GUIDE: readonly GuideSection[] = [
  {
    icon: '📊',
    heading: 'Overview',
    items: [
      {
        label: 'Purpose',
        desc: 'See all your debts in one place and find the fastest way to become debt-free',
      },
      {
        label: 'Debt accounts',
        desc: 'automatically pulled from accounts with a negative balance',
      },
      {
        label: 'No debts?',
        desc: 'this page only shows accounts where you owe money (balance < 0)',
      },
    ],
  },
  {
    icon: '🎯',
    heading: 'Snowball vs Avalanche',
    items: [
      { label: 'Snowball', desc: 'pay off smallest balance first for quick wins and motivation' },
      { label: 'Avalanche', desc: 'pay off highest interest rate first — saves the most money' },
      { label: 'Best strategy', desc: 'whichever one you will actually stick with is the best one' },
    ],
  },
  {
    icon: '💰',
    heading: 'Extra Payments',
    items: [
      {
        label: 'Impact',
        desc: 'even small extra payments dramatically reduce total interest and payoff time',
      },
      {
        label: 'How it works',
        desc: 'extra payment goes to the current target debt, then rolls to the next once cleared',
      },
    ],
  },
  {
    icon: '🔮',
    heading: 'What-If Scenarios',
    items: [
      {
        label: 'Add events',
        desc: 'salary increase, lump sum, or rate change — each modelled at a specific month',
      },
      {
        label: 'Toggle events',
        desc: 'click the checkbox on any event to include or exclude it from the simulation',
      },
      {
        label: 'Save scenarios',
        desc: 'save a set of enabled events as a named scenario to compare on the chart',
      },
      {
        label: 'Compare plans',
        desc: 'enable/disable saved scenarios to see multiple plans overlaid on the chart',
      },
    ],
  },
  {
    icon: '🇿🇦',
    heading: 'SARS Tax Tips',
    items: [
      {
        label: 'No deduction',
        desc: 'unlike retirement contributions, paying off debt has no direct tax advantage in SA',
      },
      {
        label: 'Opportunity cost',
        desc: 'compare your debt interest rate vs investment returns to decide which to prioritise',
      },
    ],
  },
];
