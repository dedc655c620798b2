// The program's routes: the dock's entries and the pages reached only from the settings page.
// The build writes one page shell per route from this list, so it stays free of page code.
import type { IconName } from '../components/icons';

export interface NavItem {
  href: string;
  label: string;
  icon: IconName;
}

export const NAV_ITEMS: readonly NavItem[] = [
  { href: '/', label: 'Dashboard', icon: 'dashboard' },
  { href: '/transactions', label: 'Transactions', icon: 'transactions' },
  { href: '/budgets', label: 'Budgets', icon: 'budgets' },
  { href: '/goals', label: 'Goals', icon: 'goals' },
  { href: '/accounts', label: 'Accounts', icon: 'accounts' },
  { href: '/assets', label: 'Assets', icon: 'assets' },
  { href: '/insurance', label: 'Insurance', icon: 'insurance' },
  { href: '/reports', label: 'Reports', icon: 'reports' },
  { href: '/debit-orders', label: 'Debit Orders', icon: 'debitOrders' },
  { href: '/tfsa', label: 'TFSA', icon: 'tfsa' },
  { href: '/debts', label: 'Debts', icon: 'debts' },
  { href: '/medical', label: 'Medical', icon: 'medical' },
  { href: '/journal', label: 'Journal', icon: 'journal' },
  { href: '/tools', label: 'Tools', icon: 'tools' },
];

export const SETTINGS_ITEM: NavItem = { href: '/settings', label: 'Settings', icon: 'settings' };

export const LEGAL_PATHS = ['/legal/disclaimer', '/legal/privacy', '/legal/terms'] as const;

// Every route that has a page shell of its own ("/" is index.html).
export const SHELL_PATHS: readonly string[] = [
  ...NAV_ITEMS.map((item) => item.href),
  SETTINGS_ITEM.href,
  ...LEGAL_PATHS,
];
