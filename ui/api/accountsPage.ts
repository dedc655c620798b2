// The cards pages' reads and the checked saves of the card detail page. The figures (net worth,
// what a card owes, its meters, this month's spending) are the core's; a save answers the
// message of the check that stopped it, or null once written, and rejects with the refusal
// text when the write itself fails.
import { commandsOf } from '../lib/bridge';
import { getSetting } from './settings';
import { CUSTOM_PURPOSES_KEY, parseStringList } from './referenceLists';
import { type CheckedSave, type Id, type Shown, shownOf } from './answers';
import type { AccountWithBalance } from './ledgerTypes';

// One card in a net-worth list.
export interface NetWorthLine {
  id: number;
  name: string;
  color: string;
  balance: number;
}

// What the cards that are not hidden hold and owe; hidden cards count in none of it.
export interface NetWorthSplit {
  netWorth: number;
  assets: NetWorthLine[];
  liabilities: NetWorthLine[];
  totalAssets: number;
  totalLiabilities: number;
  hiddenCount: number;
}

// A card with its type in title case and its purpose's label (null without a purpose).
export interface CardTile {
  card: AccountWithBalance;
  typeLabel: string;
  purposeLabel: string | null;
}

export interface AccountsOverview {
  tiles: CardTile[];
  breakdown: NetWorthSplit;
}

// How full a meter is drawn: primary, amber or the negative colour.
export type MeterLevel = 'normal' | 'warning' | 'over';

export interface CardFigures {
  owed: number;
  overdraftUsed: number | null;
  overdraftLevel: MeterLevel;
  creditAvailable: number;
  creditUtilisation: number;
  creditLevel: MeterLevel;
  spentThisMonth: number;
  spendingUsed: number | null;
}

// One card (null for an unknown id) with its neighbours in the cards' order.
export interface CardDetail {
  card: CardTile | null;
  previousId: number | null;
  nextId: number | null;
  cardCount: number;
  figures: CardFigures | null;
}

export type AccountsPageCommands = {
  'plugin:data|accounts_overview': { args: { customPurposes: string[] }; result: AccountsOverview };
  'plugin:data|card_detail': { args: Id & { customPurposes: string[] }; result: CardDetail };
  'plugin:data|loyalty_points_value': {
    args: { points: number; conversionRate: number };
    result: number;
  };
  'plugin:data|save_overdraft_limit': { args: Shown & { limit: string }; result: CheckedSave };
  'plugin:data|save_credit_settings': {
    args: Shown & {
      creditLimit: string;
      minPaymentAmount: string;
      minPaymentDueDate: string;
      spendingLimit: string;
    };
    result: CheckedSave;
  };
  'plugin:data|save_interest_rate': {
    args: Shown & { rate: string; interestType: string; compoundFrequency: string };
    result: CheckedSave;
  };
  'plugin:data|save_monthly_payment': { args: Shown & { amount: string }; result: CheckedSave };
  'plugin:data|save_loyalty_info': {
    args: Shown & { program: string; points: string; expiry: string; conversionRate: string };
    result: CheckedSave;
  };
};

const { invoke } = commandsOf<AccountsPageCommands>();

// The user's own card purposes, as stored.
export async function loadCustomPurposes(): Promise<string[]> {
  return parseStringList(await getSetting(CUSTOM_PURPOSES_KEY));
}

// Every card, hidden ones included, oldest first, with the net worth of the visible ones.
export function accountsOverview(customPurposes: string[]): Promise<AccountsOverview> {
  return invoke('plugin:data|accounts_overview', { customPurposes });
}

export function cardDetail(id: number, customPurposes: string[]): Promise<CardDetail> {
  return invoke('plugin:data|card_detail', { id, customPurposes });
}

export function loyaltyPointsValue(points: number, conversionRate: number): Promise<number> {
  return invoke('plugin:data|loyalty_points_value', { points, conversionRate });
}

// Each save takes the card as the page showed it (its id and version).
export async function saveOverdraftLimit(card: Shown, limit: string): Promise<string | null> {
  return (await invoke('plugin:data|save_overdraft_limit', { ...shownOf(card), limit }))
    .checkMessage;
}

export async function saveCreditSettings(
  card: Shown,
  fields: {
    creditLimit: string;
    minPaymentAmount: string;
    minPaymentDueDate: string;
    spendingLimit: string;
  },
): Promise<string | null> {
  return (await invoke('plugin:data|save_credit_settings', { ...shownOf(card), ...fields }))
    .checkMessage;
}

export async function saveInterestRate(
  card: Shown,
  rate: string,
  interestType: string,
  compoundFrequency: string,
): Promise<string | null> {
  const answer = await invoke('plugin:data|save_interest_rate', {
    ...shownOf(card),
    rate,
    interestType,
    compoundFrequency,
  });
  return answer.checkMessage;
}

export async function saveMonthlyPayment(card: Shown, amount: string): Promise<string | null> {
  return (await invoke('plugin:data|save_monthly_payment', { ...shownOf(card), amount }))
    .checkMessage;
}

export async function saveLoyaltyInfo(
  card: Shown,
  fields: { program: string; points: string; expiry: string; conversionRate: string },
): Promise<string | null> {
  return (await invoke('plugin:data|save_loyalty_info', { ...shownOf(card), ...fields }))
    .checkMessage;
}
