// The settings page's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const SETTINGS_GUIDE_TITLE = 'Page Guide';

export const SETTINGS_GUIDE_TIP =
  'Regular backups are your safety net. Export an .quor backup after major financial milestones — filing taxes, paying off a debt, or hitting a savings goal.';

export const SETTINGS_GUIDE_SECTIONS: readonly GuideSection[] = [
  { icon: '⚙️', heading: 'Overview', items: ['Configure app-wide preferences'] },
  {
    icon: '💰',
    heading: 'Currency',
    items: [
      'Set your default currency (default: ZAR)',
      'All amounts display in this currency throughout the app',
      'Live preview shows how a sample amount renders before you commit',
    ],
  },
  {
    icon: '📤',
    heading: 'Export',
    items: [
      'Full Backup saves all your data as an .quor file',
      'Transaction export saves filtered transactions as CSV',
      'Backups include every account, transaction, budget, and goal',
    ],
  },
  {
    icon: '📥',
    heading: 'Import',
    items: [
      'Restore replaces all data with a backup file',
      'CSV import maps bank statement columns to transactions',
      'Receipt scanner extracts items from receipt images via OCR',
      'Both CSV and receipt imports open a review modal before saving',
    ],
  },
  {
    icon: '🔒',
    heading: 'Security',
    items: [
      'Set a 4-8 digit PIN to lock the app on startup',
      'Auto-locks after 5 minutes of inactivity',
      'Auto-locks when you switch to another window',
      'Change or remove your PIN at any time',
    ],
  },
  { icon: '🖥️', heading: 'Display', items: ['Toggle between windowed and fullscreen mode'] },
  {
    icon: '⚠️',
    heading: 'Application',
    items: ['Reset data wipes everything and starts fresh'],
  },
  {
    icon: '📄',
    heading: 'Legal',
    items: ['Open the Terms, Privacy Policy, and Disclaimer on the QUOR website'],
  },
];
