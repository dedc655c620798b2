// The settings page's data-file operations and the reset. The host puts their dialogs (the save
// or open dialog, the Yes/No question), so no path passes through a page; each answers true
// when it was done and false when the user cancelled or answered No, and a failure rejects
// with the text the user reads.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

export type BackupCommands = {
  'plugin:backup|export_full_backup': { args: NoArgs; result: boolean };
  'plugin:backup|restore_backup': { args: NoArgs; result: boolean };
  'plugin:backup|export_transactions_csv': { args: TransactionCsvFilter; result: boolean };
  'plugin:backup|reset_all_data': { args: NoArgs; result: boolean };
};

const { invoke } = commandsOf<BackupCommands>();

// The transactions a CSV export holds; a field left out (or empty) does not narrow it.
export interface TransactionCsvFilter {
  fromDate?: string;
  toDate?: string;
  accountId?: number;
  type?: string;
}

export function exportFullBackup(): Promise<boolean> {
  return invoke('plugin:backup|export_full_backup');
}

// Asks first, then lets the user pick the file; replaces all data only when the whole file is
// sound.
export function restoreBackup(): Promise<boolean> {
  return invoke('plugin:backup|restore_backup');
}

export function exportTransactionsCsv(filter: TransactionCsvFilter): Promise<boolean> {
  return invoke('plugin:backup|export_transactions_csv', filter);
}

// Asks first, then empties every table but the program's own bookkeeping, and the documents
// folder.
export function resetAllData(): Promise<boolean> {
  return invoke('plugin:backup|reset_all_data');
}
