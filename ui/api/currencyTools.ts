// The currency converter and the multi-currency wallet on the tools page. Every wallet change
// answers the wallet as it then stands; a refusal carries the text to show.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';
import type { ConversionResult, RateSource } from './rates';

export type CurrencyToolCommands = {
  'plugin:tools|convert': {
    args: { amount: string; from: string; to: string };
    result: ConversionResult;
  };
  'plugin:tools|wallet_load': { args: NoArgs; result: Wallet };
  'plugin:tools|wallet_compute': { args: { rates: TypedRates }; result: Wallet };
  'plugin:tools|wallet_add_holding': { args: { currency: string; amount: string }; result: Wallet };
  'plugin:tools|wallet_set_holding': { args: { currency: string; amount: string }; result: Wallet };
  'plugin:tools|wallet_remove_holding': { args: { currency: string }; result: Wallet };
  'plugin:tools|wallet_clear_holdings': { args: NoArgs; result: Wallet };
  'plugin:tools|wallet_save_rates': { args: { rates: TypedRates }; result: Wallet };
  'plugin:tools|wallet_update_rates': {
    args: NoArgs;
    result: Wallet & { source: RateSource };
  };
};

const { invoke } = commandsOf<CurrencyToolCommands>();

// Refused with "Enter an amount greater than 0.", the exchange-rate client's text or
// "Conversion failed.".
export function convert(amount: string, from: string, to: string): Promise<ConversionResult> {
  return invoke('plugin:tools|convert', { amount, from, to });
}

// Home-currency units per one unit of `code`; 0 means not set.
export interface WalletRate {
  code: string;
  name: string;
  rate: number;
}

export interface WalletHolding {
  currency: string;
  originalTotal: number;
  convertedTotal: number; // in the home currency, 0 without a rate
  transactionCount: number;
  manualAmount: number;
  avgRate: number;
}

export interface Wallet {
  home: string;
  rates: WalletRate[];
  stamp: string; // "YYYY-MM-DD HH:MM" UTC, or ""
  stale: boolean;
  manual: boolean; // manual holdings are stored
  rows: WalletHolding[];
  total: number;
  missingRates: string[];
  addCurrency: string;
}

// A rate table as the dialog holds it: the rates as typed.
export type TypedRates = { code: string; rate: string }[];

export function walletLoad(): Promise<Wallet> {
  return invoke('plugin:tools|wallet_load');
}

// The wallet with an edited table, nothing stored; an empty table is the built-in one.
export function walletCompute(rates: TypedRates): Promise<Wallet> {
  return invoke('plugin:tools|wallet_compute', { rates });
}

export function walletAddHolding(currency: string, amount: string): Promise<Wallet> {
  return invoke('plugin:tools|wallet_add_holding', { currency, amount });
}

export function walletSetHolding(currency: string, amount: string): Promise<Wallet> {
  return invoke('plugin:tools|wallet_set_holding', { currency, amount });
}

export function walletRemoveHolding(currency: string): Promise<Wallet> {
  return invoke('plugin:tools|wallet_remove_holding', { currency });
}

export function walletClearHoldings(): Promise<Wallet> {
  return invoke('plugin:tools|wallet_clear_holdings');
}

export function walletSaveRates(rates: TypedRates): Promise<Wallet> {
  return invoke('plugin:tools|wallet_save_rates', { rates });
}

// Refused with the offline message, the client's text or "Failed to fetch rates".
export function walletUpdateRates(): Promise<Wallet & { source: RateSource }> {
  return invoke('plugin:tools|wallet_update_rates');
}
