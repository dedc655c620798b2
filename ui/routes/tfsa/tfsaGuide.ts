// The TFSA page's guide. Its limits are the core's tables', so the texts name the limit of the
// year the page shows and list only the limits that were published.
import type { GuideSection } from '../../components/GuideDialog';
import { formatCount } from '../../lib/numbers';
import type { TfsaLimitSpan, TfsaOverview } from '../../api/tfsa';

export const TFSA_GUIDE_TIP =
  'the TFSA is most powerful as a long-term investment vehicle. Even modest monthly contributions compound dramatically over decades when completely free of tax.';

// "R46 000", grouped as every figure is.
const rand = (amount: number | null) => (amount === null ? 'R--' : `R${formatCount(amount)}`);

// Latest first: "2026/2027–now" — "R46 000/year".
function limitHistory(spans: readonly TfsaLimitSpan[]) {
  return [...spans].reverse().map((span) => ({
    label:
      span.lastKey === span.firstKey ? span.firstKey : `${span.firstKey}–${span.lastKey ?? 'now'}`,
    desc: `${rand(span.limit)}/year`,
  }));
}

export function tfsaGuide(overview: TfsaOverview): readonly GuideSection[] {
  const annual = rand(overview.tableAnnualLimit);
  const lifetime = rand(overview.tableLifetimeLimit);
  return [
    {
      icon: '🛡️',
      heading: 'Overview',
      items: [
        {
          label: 'What is a TFSA?',
          desc: `A Tax-Free Savings Account lets you invest up to ${annual}/year (${lifetime} lifetime) with ALL growth completely tax-free`,
        },
        {
          label: 'Tax-free growth',
          desc: 'interest, dividends, and capital gains inside a TFSA are never taxed',
        },
        {
          label: 'Withdrawals',
          desc: 'you can withdraw at any time, but withdrawal does NOT restore your contribution room for that year',
        },
      ],
    },
    {
      icon: '📊',
      heading: 'Contribution Limits',
      items: [
        { label: 'Annual limit', desc: `${annual} per tax year (1 March – 28 Feb)` },
        { label: 'Lifetime limit', desc: `${lifetime} total across all tax years` },
        {
          label: 'Penalty',
          desc: '40% tax on contributions exceeding the annual limit (not tracked here - SARS bills you directly)',
        },
        {
          label: 'Withdrawals',
          desc: 'withdrawing does NOT free up room in the current year - room is restored the following 1 March',
        },
      ],
    },
    {
      icon: '📋',
      heading: 'SARS Annual Limits History',
      items: limitHistory(overview.limitHistory),
    },
    {
      icon: '🛠️',
      heading: 'Using This Page',
      items: [
        {
          label: 'Log contributions',
          desc: 'use the form below to record each deposit into your TFSA',
        },
        {
          label: 'Track by year',
          desc: 'the year breakdown shows how much you contributed in each tax year',
        },
        {
          label: 'Linked account',
          desc: 'link to a card with purpose "TFSA" to see your real balance',
        },
        {
          label: 'Projections',
          desc: 'the growth chart models your TFSA balance based on an assumed return rate',
        },
      ],
    },
    {
      icon: '🇿🇦',
      heading: 'SARS Tax Tips',
      items: [
        {
          label: 'Start early',
          desc: 'even R500/month from age 20 grows to millions by 65 thanks to compound tax-free growth',
        },
        { label: 'No reporting', desc: 'you do NOT declare TFSA earnings on your tax return' },
        {
          label: 'Multiple TFSAs',
          desc: 'you can have more than one TFSA across providers, but the combined total must stay within limits',
        },
        {
          label: 'Best use',
          desc: 'use your TFSA for highest-growth investments (equities) since those gains are normally taxed highest',
        },
      ],
    },
  ];
}
