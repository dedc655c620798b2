// The settings page's tiles, in order: each opens its card as a modal.
export interface SettingsSection {
  id: string;
  label: string;
  desc: string;
}

export const SETTINGS_SECTIONS: readonly SettingsSection[] = [
  { id: 'import', label: 'Import', desc: 'Restore backups or import bank statements' },
];
