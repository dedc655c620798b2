// The settings page's tiles, in order: each opens the card of the same id.
import type { IconName } from '../../components/icons';

export type SettingsSectionId =
  | 'currency'
  | 'export'
  | 'import'
  | 'receipts'
  | 'security'
  | 'display'
  | 'application'
  | 'legal';

export interface SettingsSection {
  id: SettingsSectionId;
  label: string;
  desc: string;
  icon: IconName;
}

export const SETTINGS_SECTIONS: readonly SettingsSection[] = [
  {
    id: 'currency',
    label: 'Currency',
    desc: 'Set your default currency and formatting',
    icon: 'coins',
  },
  {
    id: 'export',
    label: 'Export',
    desc: 'Download backups or export transactions',
    icon: 'download',
  },
  {
    id: 'import',
    label: 'Import',
    desc: 'Restore backups or import bank statements',
    icon: 'upload',
  },
  {
    id: 'receipts',
    label: 'Receipt Scanner',
    desc: 'Scan receipt images via OCR',
    icon: 'receipt',
  },
  { id: 'security', label: 'Security', desc: 'Lock the app with a PIN', icon: 'lock' },
  { id: 'display', label: 'Display', desc: 'Fullscreen and window mode', icon: 'monitor' },
  { id: 'application', label: 'Application', desc: 'Reset data or exit the app', icon: 'power' },
  { id: 'legal', label: 'Legal', desc: 'Terms, Privacy Policy, and Disclaimer', icon: 'document' },
];
