// The pages behind the routes, each loaded when it is first shown. A route missing here shows
// the error page with 404.
import type { ComponentType } from 'preact';

export type PageLoader = () => Promise<ComponentType>;

const PAGES = new Map<string, PageLoader>([
  ['/', () => import('../routes/dashboard/DashboardPage').then((page) => page.DashboardPage)],
  ['/accounts', () => import('../routes/accounts/AccountsPage').then((page) => page.AccountsPage)],
  [
    '/transactions',
    () => import('../routes/transactions/TransactionsPage').then((page) => page.TransactionsPage),
  ],
  ['/goals', () => import('../routes/goals/GoalsPage').then((page) => page.GoalsPage)],
  ['/assets', () => import('../routes/assets/AssetsPage').then((page) => page.AssetsPage)],
  [
    '/insurance',
    () => import('../routes/insurance/InsurancePage').then((page) => page.InsurancePage),
  ],
  ['/journal', () => import('../routes/journal/JournalPage').then((page) => page.JournalPage)],
  ['/reports', () => import('../routes/reports/ReportsPage').then((page) => page.ReportsPage)],
  ['/tfsa', () => import('../routes/tfsa/TfsaPage').then((page) => page.TfsaPage)],
  ['/debts', () => import('../routes/debts/DebtsPage').then((page) => page.DebtsPage)],
  ['/medical', () => import('../routes/medical/MedicalPage').then((page) => page.MedicalPage)],
  ['/settings', () => import('../routes/settings/SettingsPage').then((page) => page.SettingsPage)],
  ['/tools', () => import('../routes/tools/ToolsPage').then((page) => page.ToolsPage)],
  ['/budgets', () => import('../routes/budgets/BudgetsPage').then((page) => page.BudgetsPage)],
  [
    '/debit-orders',
    () => import('../routes/debit-orders/DebitOrdersPage').then((page) => page.DebitOrdersPage),
  ],
  ['/legal/disclaimer', () => import('./legal/DisclaimerPage').then((page) => page.DisclaimerPage)],
  ['/legal/privacy', () => import('./legal/PrivacyPage').then((page) => page.PrivacyPage)],
  ['/legal/terms', () => import('./legal/TermsPage').then((page) => page.TermsPage)],
]);

// Routes with a parameter: the page reads it from the path.
const PATTERNS: ReadonlyArray<readonly [RegExp, PageLoader]> = [
  [
    /^\/accounts\/[^/]+$/,
    () => import('../routes/accounts/AccountDetailPage').then((page) => page.AccountDetailPage),
  ],
];

export function findPage(path: string): PageLoader | undefined {
  return PAGES.get(path) ?? PATTERNS.find(([pattern]) => pattern.test(path))?.[1];
}
