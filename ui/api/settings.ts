// The data area's commands: settings, the currency list and the core's calendar.
import { commandsOf } from '../lib/bridge';
import type { ExecuteResult, NoArgs } from './answers';
import type { CurrencyInfo } from '../lib/money';

export type SettingsCommands = {
  'plugin:data|get_setting': { args: { key: string }; result: string | null };
  'plugin:data|set_setting': { args: { key: string; value: string }; result: ExecuteResult };
  'plugin:data|delete_setting': { args: { key: string }; result: ExecuteResult };
  'plugin:data|list_currencies': { args: NoArgs; result: CurrencyInfo[] };
  'plugin:data|today_string': { args: NoArgs; result: string };
  'plugin:data|current_month_string': { args: NoArgs; result: string };
};

const { invoke } = commandsOf<SettingsCommands>();

// The stored text, or null when the key has none (its default applies).
export function getSetting(key: string): Promise<string | null> {
  return invoke('plugin:data|get_setting', { key });
}

export function setSetting(key: string, value: string): Promise<ExecuteResult> {
  return invoke('plugin:data|set_setting', { key, value });
}

export function deleteSetting(key: string): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_setting', { key });
}

export function listCurrencies(): Promise<CurrencyInfo[]> {
  return invoke('plugin:data|list_currencies');
}

// Today in the local calendar, "YYYY-MM-DD", from the core's one clock (QUOR_TODAY sets it).
export function todayString(): Promise<string> {
  return invoke('plugin:data|today_string');
}

// This month, "YYYY-MM", from the same clock.
export function currentMonthString(): Promise<string> {
  return invoke('plugin:data|current_month_string');
}

// The display currency's code: the setting `currency`, "ZAR" when it is absent.
export async function currencyCode(): Promise<string> {
  return (await getSetting('currency')) ?? 'ZAR';
}

export interface InCurrency<T> {
  currency: string;
  figures: T;
}

// A page's figures with the display currency they are shown in, both asked at once.
export async function withCurrency<T>(read: () => Promise<T>): Promise<InCurrency<T>> {
  const [currency, figures] = await Promise.all([currencyCode(), read()]);
  return { currency, figures };
}
