// The notifications the user dismissed, kept by key.
import { commandsOf } from '../lib/bridge';
import type { ExecuteResult, NoArgs } from './answers';

export type DismissedAlertCommands = {
  'plugin:data|list_dismissed_alert_keys': { args: NoArgs; result: string[] };
  'plugin:data|dismiss_alert': { args: { key: string }; result: ExecuteResult };
};

const { invoke } = commandsOf<DismissedAlertCommands>();

export async function listDismissedAlertKeys(): Promise<Set<string>> {
  return new Set(await invoke('plugin:data|list_dismissed_alert_keys'));
}

export function dismissAlert(key: string): Promise<ExecuteResult> {
  return invoke('plugin:data|dismiss_alert', { key });
}
