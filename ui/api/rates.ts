// The exchange-rate client lives in the core; the pages ask it for rates and tell it about
// their window's network and focus events, which start a refresh of the saved rates.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

// Where a rate came from: an answer fetched for this question, or the saved snapshot.
export type RateSource = 'live' | 'cache';

// The saved answer of the exchange-rate service: units of each code per one `base`.
export interface RatesSnapshot {
  base: string;
  rates: Record<string, number>;
  fetchedAt: string;
  asOf: string;
}

export interface ConversionResult {
  rate: number;
  converted: number;
  fetchedAt: string;
  source: RateSource;
}

export type RateCommands = {
  'plugin:finance|fetch_rate': { args: { from: string; to: string }; result: number };
  'plugin:finance|convert_amount': {
    args: { amount: number; from: string; to: string };
    result: ConversionResult;
  };
  'plugin:finance|get_rates_snapshot': {
    args: { base: string; force?: boolean };
    result: { snapshot: RatesSnapshot; source: RateSource };
  };
  'plugin:finance|read_rates_cache': { args: NoArgs; result: RatesSnapshot | null };
  'plugin:finance|offline_rates_message': { args: NoArgs; result: string };
  'plugin:finance|converter_currencies': { args: NoArgs; result: string[] };
  'plugin:finance|rates_network_changed': { args: { online: boolean }; result: null };
  'plugin:finance|rates_window_focused': { args: NoArgs; result: null };
};

const { invoke } = commandsOf<RateCommands>();

// Units of `to` per one `from`: multiply an amount in `from` by it. Rejects with the text to
// show ("No rate found for XYZ", the offline message, or the service's failure).
export function fetchRate(from: string, to: string): Promise<number> {
  return invoke('plugin:finance|fetch_rate', { from, to });
}

export function convertAmount(amount: number, from: string, to: string): Promise<ConversionResult> {
  return invoke('plugin:finance|convert_amount', { amount, from, to });
}

// The codes the currency pickers offer, in order.
export function converterCurrencies(): Promise<string[]> {
  return invoke('plugin:finance|converter_currencies');
}

// Forwards the window's network state and its regained focus (while the page is visible) to
// the core's automatic refresh, which throttles them. Returns the function that stops it.
export function startRatesRefresher(): () => void {
  // A trigger that fails is of no interest to the page: the next one tries again.
  const report = (online: boolean) =>
    invoke('plugin:finance|rates_network_changed', { online }).catch(() => {});
  const online = () => report(true);
  const offline = () => report(false);
  const focus = () => {
    if (document.visibilityState === 'visible')
      invoke('plugin:finance|rates_window_focused').catch(() => {});
  };
  report(navigator.onLine);
  window.addEventListener('online', online);
  window.addEventListener('offline', offline);
  window.addEventListener('focus', focus);
  return () => {
    window.removeEventListener('online', online);
    window.removeEventListener('offline', offline);
    window.removeEventListener('focus', focus);
  };
}
