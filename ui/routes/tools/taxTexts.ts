// The tax estimator's fixed texts: the help boxes and the result cards.
import { formatPercent } from '../../lib/numbers';
import type { TaxReturnEstimate } from '../../api/tools';

export const PAYSLIP_STEPS = [
  'Get your salary figure - either your monthly pay or your annual "CTC" (cost to company) from your offer letter or payslip.',
  'Enter it below as Monthly or Annual, whichever matches what you have.',
  'If your payslip shows a medical aid deduction, turn that on and enter how many people it covers (you + dependants).',
  'If your payslip shows a "pension" or "provident fund" deduction, enter that too - it lowers your taxable income.',
  'Compare "Final Tax (Monthly)" to the actual "PAYE" line on your payslip - if they\'re close, you\'re on track. If wildly different, ask HR/payroll why.',
  'Real filing happens once a year via SARS eFiling, usually opening around July. This tool is for tracking and predicting through the year - not for submitting anything.',
];

export const TAX_TERMS: readonly (readonly [string, string])[] = [
  ['Gross', 'what you earn before anything is deducted.'],
  ['Taxable Income', 'your gross minus allowed deductions (like retirement contributions). This is what SARS actually taxes, not your full salary.'],
  ['Tax Before Rebates', 'tax straight from the brackets below, before any rebates are subtracted.'],
  ['Rebate', "a fixed amount everyone gets subtracted from their tax bill automatically, based on age. It's not a deduction from income - it comes off the tax itself."],
  ['Medical Scheme Fees Credit', 'similar to a rebate: a fixed monthly amount per person on your medical aid, subtracted directly from tax owed.'],
  ['Final Tax / PAYE', 'what you actually owe SARS. "PAYE" (Pay-As-You-Earn) is just the monthly version - the amount your employer should be deducting from each payslip.'],
  ['UIF', "Unemployment Insurance Fund. 1% of your pay, capped at a monthly ceiling - refundable if you're ever retrenched or lose your job."],
  ['Effective Rate', 'your tax as a % of your total income - the real average rate you pay overall.'],
  ['Marginal Rate', 'the rate on your next rand earned. Not what you pay on everything - only on income above your current bracket.'],
  ['Take-Home', 'what actually lands in your account after tax and UIF.'],
  ['How brackets work', 'tax is progressive: each portion of your income is taxed at the rate for that slice only, not your whole income at your top rate. Earning more never reduces your take-home pay - only the portion above each threshold gets taxed higher.'],
];

// A bracket rate (0.31) as the cards print it ("31%").
export const percentText = (rate: number) => formatPercent(rate * 100);

export interface TaxCard {
  label: string;
  figure: (result: TaxReturnEstimate, rand: (amount: number) => string) => string;
  caption: (result: TaxReturnEstimate, rand: (amount: number) => string) => string;
  shown?: (result: TaxReturnEstimate) => boolean;
}

const fixed = (text: string) => () => text;

export const TAX_CARDS: readonly TaxCard[] = [
  {
    label: 'Gross (Annual)',
    figure: (r, rand) => rand(r.grossAnnualZAR),
    caption: fixed('What you earn before anything is taken out.'),
  },
  {
    label: 'Gross (Monthly)',
    figure: (r, rand) => rand(r.grossMonthlyZAR),
    caption: fixed('Your annual gross, divided evenly by 12.'),
  },
  {
    label: 'Retirement Deduction',
    figure: (r, rand) => `-${rand(r.retirementDeduction)}`,
    caption: fixed('Subtracted from income before tax is calculated.'),
    shown: (r) => r.retirementDeduction > 0,
  },
  {
    label: 'Taxable Income',
    figure: (r, rand) => rand(r.taxableIncome),
    caption: fixed('What SARS actually taxes - gross minus deductions.'),
    shown: (r) => r.retirementDeduction > 0,
  },
  {
    label: 'Tax Before Rebates',
    figure: (r, rand) => rand(r.grossTax),
    caption: fixed('Straight from the brackets, before any rebates apply.'),
  },
  {
    label: 'Rebate',
    figure: (r, rand) => `-${rand(r.rebate)}`,
    caption: fixed('A fixed amount everyone gets, subtracted automatically.'),
  },
  {
    label: 'Medical Scheme Fees Credit',
    figure: (r, rand) => `-${rand(r.medicalCredit)}`,
    caption: fixed(
      'A direct discount on tax owed for each person on your medical aid - not a deduction from income, a subtraction from the tax bill itself.',
    ),
    shown: (r) => r.medicalCredit > 0,
  },
  {
    label: 'Final Tax (Annual)',
    figure: (r, rand) => rand(r.finalTaxPayableAnnual),
    caption: fixed("What you'd owe SARS for the full year."),
  },
  {
    label: 'Final Tax (Monthly / PAYE)',
    figure: (r, rand) => rand(r.finalTaxPayableMonthly),
    caption: fixed('Compare this to the PAYE line on your payslip.'),
  },
  {
    label: 'UIF (Monthly)',
    figure: (r, rand) => rand(r.uifMonthly),
    caption: fixed('1% of pay, capped - refundable if you lose your job.'),
  },
  {
    label: 'Effective / Marginal Rate',
    figure: (r) => `${formatPercent(r.effectiveRate, 1)} / ${percentText(r.marginalRate)}`,
    caption: fixed('Average rate overall, vs. the rate on your next rand earned.'),
  },
  {
    label: 'Take-Home (Monthly)',
    figure: (r, rand) => rand(r.netMonthly),
    caption: (r, rand) =>
      `What actually lands in your account each month, after tax and UIF. Annually: ${rand(r.netAnnual)}.`,
  },
];
