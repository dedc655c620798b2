// The tools page's guide. Its retirement-deduction and rebate figures are the current tax
// year's, from the core's tables.
import type { GuideSection } from '../../components/GuideDialog';
import type { TaxYearChoice } from '../../api/tools';
import { deductionCap, deductionCapShort, deductionPercent, primaryRebate } from './taxYearFigures';

export function toolsGuideSections(year: TaxYearChoice): GuideSection[] {
  const percent = deductionPercent(year);
  return [
    {
      heading: 'Overview',
      icon: '🧰',
      items: ['Financial calculators and tools to help you make decisions', 'Each tool is a separate tab'],
    },
    {
      heading: 'Installment Calculator',
      icon: '📱',
      items: [
        'Calculate monthly payments for loans or purchases',
        'Enter total amount, interest rate, and term',
        'See monthly payment, total interest, and total cost',
      ],
    },
    {
      heading: 'Currency Converter',
      icon: '💱',
      items: [
        'Convert between currencies using exchange rates',
        'Useful for international purchases or travel budgeting',
      ],
    },
    {
      heading: 'Tax Estimator',
      icon: '📊',
      items: [
        'Estimate South African income tax on your earnings',
        'Enter income in any currency (auto-converts to ZAR)',
        'Toggle medical aid membership for scheme fees credit',
        `Enter retirement contribution (${percent} deduction, ${deductionCapShort(year)} cap)`,
        'Shows: tax payable, effective rate, net income after tax',
      ],
    },
    {
      heading: 'Item Comparison',
      icon: '⚖️',
      items: ['Compare two purchases by price, quality, or value', 'Helps decide between options'],
    },
    {
      heading: 'Account Growth',
      icon: '📈',
      items: [
        'Project how savings grow over time with compound interest',
        'See future value based on rate and time period',
      ],
    },
    {
      heading: 'VAT Calculator',
      icon: '🧾',
      items: ['Calculate VAT-inclusive or VAT-exclusive amounts', 'South African VAT rate: 15%'],
    },
    {
      heading: 'Mortgage Calculator',
      icon: '🏠',
      items: [
        { label: 'Purpose', desc: 'Calculate your home bond payments, total interest, and how extra payments save you money' },
        { label: 'Fields', desc: 'Enter property price, deposit, interest rate, bond term, and optional extra monthly payment' },
        { label: 'Results', desc: 'Shows monthly payment, total interest, deposit %, and savings from extra payments' },
        { label: 'Tip', desc: 'A larger deposit means a smaller bond and less interest. In SA, aim for at least 10-20% deposit. Extra payments of even R500/month can save years off your bond.' },
      ],
    },
    {
      heading: 'Rent vs Buy',
      icon: '⚖️',
      items: [
        { label: 'Purpose', desc: 'Compare the long-term financial impact of renting versus buying property' },
        { label: 'Fields', desc: 'Enter property price, deposit, mortgage details, current rent, rent increases, and property growth rate' },
        { label: 'Results', desc: 'Shows which option builds more wealth over the analysis period, with equity and cost breakdowns' },
        { label: 'Tip', desc: 'Property in South Africa has historically grown at 7-10% annually. Buying builds equity but ties up capital. Renting offers flexibility. Consider transfer costs (2-7% of price) and ongoing costs (rates, levies, maintenance) when buying.' },
      ],
    },
    {
      heading: 'Retirement Calculator',
      icon: '🏖️',
      items: [
        { label: 'Purpose', desc: "Project how much you'll have saved by retirement and estimate your monthly retirement income" },
        { label: 'Fields', desc: 'Enter your current age, retirement age, current savings, monthly contribution, expected return rate, and inflation' },
        { label: 'Results', desc: 'Shows estimated nest egg (inflation-adjusted), monthly income based on 4% withdrawal rule, and total growth' },
        { label: 'Tip', desc: `SARS allows ${percent} tax deduction on retirement contributions (up to ${deductionCap(year)}/year). This calculator uses real (inflation-adjusted) returns.` },
      ],
    },
    {
      heading: 'Loan Calculator',
      icon: '🏦',
      items: [
        { label: 'Purpose', desc: 'Calculate monthly payments, total interest, and true cost of any loan' },
        { label: 'Fields', desc: 'Enter loan amount, interest rate, and term in years or months' },
        { label: 'Results', desc: 'Shows monthly payment, total interest paid, and the interest-to-principal ratio' },
        { label: 'Tip', desc: 'Lower interest rates save thousands. Compare loan offers using this calculator. Extra monthly payments can dramatically reduce total interest.' },
      ],
    },
    {
      heading: 'Import Duty / Customs Calculator',
      icon: '📦',
      items: [
        { label: 'Purpose', desc: 'Estimate customs duties, ad valorem tax, and VAT on imported goods into South Africa' },
        { label: 'Fields', desc: 'Enter item value, country of origin, item type, and whether VAT applies' },
        { label: 'Results', desc: 'Shows customs duty, ad valorem tax (if applicable), import VAT, and total landed cost' },
        { label: 'Tip', desc: 'SADC member countries enjoy 0% duty on most goods. Books and educational materials are zero-rated. Electronics under the ITA are often 0%.' },
      ],
    },
    {
      heading: 'Credit Score Estimator',
      icon: '💳',
      items: [
        { label: 'Purpose', desc: 'Estimate your South African credit score based on key credit factors' },
        { label: 'Fields', desc: 'Rate your payment history, credit utilization, credit history length, credit mix, and recent inquiries' },
        { label: 'Results', desc: 'Shows your estimated score (300-850), factor breakdown, and improvement tips' },
        { label: 'Tip', desc: 'Payment history is the biggest factor (35%). Always pay on time. Keep credit utilization below 30%. Avoid opening many accounts in a short period.' },
      ],
    },
  ];
}

export function toolsGuideTip(year: TaxYearChoice): string {
  return (
    'The Tax Estimator uses current SARS brackets and rebates. Key deductions: retirement ' +
    `contributions (${deductionPercent(year)}, max ${deductionCapShort(year)}/year), medical ` +
    `scheme fees credit (fixed monthly amount), primary rebate (${primaryRebate(year)} for ` +
    `${year.key}). What increases tax: second jobs, rental income, interest above exemption, ` +
    'capital gains above R40\u00a0000 annual exclusion.'
  );
}
