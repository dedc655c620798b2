// The tools page's tabs, in the bar's order; the first is selected when the page opens.
export const TOOL_TABS = [
  { id: 'installment', label: 'Installment Calculator' },
  { id: 'currency', label: 'Currency Converter' },
  { id: 'tax', label: 'Tax Estimator' },
  { id: 'compare', label: 'Item Comparison' },
  { id: 'account-growth', label: 'Account Growth' },
  { id: 'vat', label: 'VAT Calculator' },
  { id: 'mortgage', label: 'Mortgage' },
  { id: 'rent-vs-buy', label: 'Rent vs Buy' },
  { id: 'retirement', label: 'Retirement' },
  { id: 'loan', label: 'Loan' },
  { id: 'import-duty', label: 'Import Duty' },
  { id: 'credit-score', label: 'Credit Score' },
  { id: 'wallet', label: 'Multi-Currency Wallet' },
] as const;

export type ToolTab = (typeof TOOL_TABS)[number]['id'];
