// The notification engine lives in the core: it loads this month's figures itself, applies
// the rules and leaves out what the user dismissed.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

// One notification: `key` identifies it for dismissal, `href` is the route its row links to.
export interface AppAlert {
  key: string;
  severity: 'warning' | 'info';
  title: string;
  detail: string;
  href: string;
}

export type AlertCommands = {
  'plugin:alerts|refresh_alerts': { args: NoArgs; result: AppAlert[] };
  'plugin:alerts|dismiss_alert': { args: { key: string }; result: null };
};

const { invoke } = commandsOf<AlertCommands>();

// The active notifications, in rule order. Rejects with the store's text when a read fails.
export function refreshAlerts(): Promise<AppAlert[]> {
  return invoke('plugin:alerts|refresh_alerts');
}

// Stores the key as dismissed; every alert with that key stays hidden while it is produced.
export function dismissAlert(key: string): Promise<null> {
  return invoke('plugin:alerts|dismiss_alert', { key });
}
