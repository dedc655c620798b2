import { LEGAL_UPDATED, LegalPageLayout, type LegalSection } from './LegalPageLayout';

const SECTIONS: readonly LegalSection[] = [
  {
    heading: '1. QUOR is a planning tool, not advice',
    paragraphs: [
      'QUOR helps you record, organise and look at your own money: cards, transactions, budgets, goals, debts, assets and tax estimates. Everything it shows is worked out on your computer from what you enter and from fixed rules built into the program.',
      'Nothing in QUOR is financial, investment, tax, legal or accounting advice. Treat its figures as a starting point for your own decisions, and speak to a qualified professional before you act on anything important.',
    ],
  },
  {
    heading: '2. South African tax tools',
    paragraphs: [
      'The tax estimator works out income tax, rebates, UIF and retirement deductions from the South African tax tables built into the program for each tax year it knows. It does not read your records at SARS, your IRP5 or anything from your employer.',
      'The medical aid page applies the medical scheme fees tax credit of R364 a month for each of the first two members and R246 a month for each further dependant; the tax-free savings tracker works with the limits of R36\u00a0000 a year and R500\u00a0000 over your lifetime; and the VAT calculator works with the standard rate of 15 %.',
      'All of these figures are estimates. Tax law, rates and thresholds change, your circumstances may call for rules QUOR does not apply, and only your assessment by SARS is final.',
    ],
  },
  {
    heading: '3. Financial calculators',
    paragraphs: [
      'The loan, interest, debt payoff, savings growth, import duty, credit score and currency tools are simplified models. They assume steady rates and regular payments, so a bank or lender will often arrive at somewhat different amounts.',
      'Exchange rates come from a public rate service and are refreshed every six hours while QUOR runs. A conversion may therefore use a rate a few hours old, or an older one when you are offline and QUOR falls back to the rates it saved last. Check the rate your bank applies before you rely on a conversion.',
    ],
  },
  {
    heading: '4. No professional relationship',
    paragraphs: [
      'Using QUOR does not make its makers your financial adviser, tax practitioner or accountant, and it creates no client relationship with them or with anyone else.',
    ],
  },
  {
    heading: '5. Accuracy of your data',
    paragraphs: [
      "QUOR's figures are only as good as the records you keep in it. Imported bank statements and scanned receipts are read automatically and can be misread, so review them before you save them, and compare your balances with your bank's from time to time.",
    ],
  },
  {
    heading: '6. No warranty of results',
    paragraphs: [
      'QUOR is provided as it is. Its makers do not promise that a budget, payoff plan, forecast or tax estimate will turn out as shown, and accept no responsibility for decisions taken on the strength of one.',
    ],
  },
  {
    heading: '7. Contact',
    paragraphs: [
      'Questions about this disclaimer can go to the makers of QUOR through the place you obtained the program from; QUOR itself has no online account or support channel built in.',
    ],
  },
];

export function DisclaimerPage() {
  return <LegalPageLayout title="Disclaimer" updated={LEGAL_UPDATED} sections={SECTIONS} />;
}
