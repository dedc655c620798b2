// Plain-language meanings of the financial words the pages use, shown from the dashboard.

export interface GlossaryTerm {
  term: string;
  definition: string;
}

export const GLOSSARY_TERMS: readonly GlossaryTerm[] = [
  {
    term: 'Income',
    definition: "Money coming in - your salary, freelance pay, or anything else you're paid.",
  },
  {
    term: 'Expense',
    definition: 'Money going out - anything you spend, from groceries to rent.',
  },
  {
    term: 'Transfer',
    definition:
      'Moving money between your own accounts or cards - not income or spending, just relocating it.',
  },
  {
    term: 'Category',
    definition:
      'A label you give a transaction (like Groceries or Transport) so you can see where your money actually goes.',
  },
  {
    term: 'Recurring Transaction',
    definition:
      'A payment or income that repeats automatically, like rent, a subscription, or a salary.',
  },
  {
    term: 'Debit Order',
    definition:
      'A fixed payment that a company automatically takes from your account every month, like for insurance or a subscription.',
  },
  {
    term: 'Checking Account',
    definition:
      'Your everyday bank account for spending and paying bills, usually earning little to no interest.',
  },
  {
    term: 'Savings Account',
    definition:
      'An account meant for keeping money aside rather than spending it - usually earns interest.',
  },
  {
    term: 'Credit Account',
    definition:
      "Money you've borrowed and owe back, like a credit card - the balance is what you still owe, not what you have.",
  },
  {
    term: 'PAYE',
    definition:
      'Pay-As-You-Earn - the income tax your employer takes out of your salary before you get paid.',
  },
  {
    term: 'UIF',
    definition:
      'Unemployment Insurance Fund - a small monthly deduction that can pay you out if you lose your job.',
  },
  {
    term: 'VAT',
    definition:
      "South Africa's tax added to the price of most goods and services - 15% by default.",
  },
  {
    term: 'Gross vs Take-Home Pay',
    definition:
      'Gross is what you earn before tax and deductions; take-home is what actually lands in your account.',
  },
  {
    term: 'Interest Rate',
    definition: 'The extra % a bank charges you on debt, or pays you on savings, each year.',
  },
  {
    term: 'Compound Interest',
    definition:
      'Interest that gets added to your balance, so future interest is calculated on the new, bigger total too.',
  },
  {
    term: 'Overdraft',
    definition:
      "Being allowed to spend more than what's actually in your account, up to a limit - usually with extra fees.",
  },
  {
    term: 'Starting Balance',
    definition: 'How much was already in an account the day you started tracking it in this app.',
  },
  {
    term: 'Net Worth',
    definition: 'Everything you own added up, minus everything you owe.',
  },
  {
    term: 'Exchange Rate',
    definition: 'How much of one currency you get in exchange for one unit of another.',
  },
  {
    term: 'Budget',
    definition: 'A limit you set yourself for how much to spend in a category each month.',
  },
  {
    term: 'Installment / Contract Price',
    definition:
      "The total you'll actually pay for something bought on credit, once interest over the whole term is added in - usually more than the cash price.",
  },
];
