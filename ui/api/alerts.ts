// The notification engine lives in the core: it loads this month's figures itself, applies
// the rules and leaves out what the user dismissed.
import { invoke } from '../lib/bridge';
import type { AppAlert } from './types';

// The active notifications, in rule order. Rejects with the store's text when a read fails.
export function refreshAlerts(): Promise<AppAlert[]> {
  return invoke('plugin:alerts|refresh_alerts');
}

// Stores the key as dismissed; every alert with that key stays hidden while it is produced.
export function dismissAlert(key: string): Promise<null> {
  return invoke('plugin:alerts|dismiss_alert', { key });
}
