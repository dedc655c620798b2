// The dashboard's card editing. Creating a card checks the form's fields as typed and writes the
// card with all its details at once; the user's own lists are changed one entry at a time, each
// change answering the list as stored. A refusal rejects with its text.
import { commandsOf } from '../lib/bridge';
import type { MeterLevel } from './accountsPage';
import type { NoArgs } from './answers';
import type { AccountPurpose } from './referenceLists';

export interface AccountType {
  value: string;
  label: string;
}

// A list of the user's own names as stored, with the options a select built from it offers.
export interface CustomList<Option> {
  custom: string[];
  merged: Option[];
}

export interface CustomCardLists {
  accountTypes: CustomList<AccountType>;
  purposes: CustomList<AccountPurpose>;
  colors: string[];
}

// What a strip card shows beside its stored values. `daysLeft` is set only when the points
// expire within 30 days.
export interface CardBadges {
  id: number;
  purposeLabel: string | null;
  creditBar: { owed: number; limit: number; percent: number; level: MeterLevel } | null;
  overdraft: 'within' | 'exceeded' | null;
  loyalty: { points: number; daysLeft: number | null } | null;
}

// The "New Card / Account" form, every field as typed.
export interface NewCardFields {
  name: string;
  type: string;
  purpose: string;
  segment: 'personal' | 'business';
  loyaltyProgram: string;
  pointsBalance: string;
  pointsExpiry: string;
  startingBalance: string;
  overdraftLimit: string;
  creditLimit: string;
  minPayment: string;
  dueDate: string;
  spendingLimit: string;
  color: string;
}

export type CardEditingCommands = {
  'plugin:data|create_card': {
    args: Partial<NewCardFields>;
    result: { checkMessage: string | null; id: number | null };
  };
  'plugin:data|list_card_badges': { args: NoArgs; result: CardBadges[] };
  'plugin:data|read_custom_card_lists': { args: NoArgs; result: CustomCardLists };
  'plugin:data|add_custom_account_type': {
    args: { name: string };
    result: CustomList<AccountType>;
  };
  'plugin:data|remove_custom_account_type': {
    args: { name: string };
    result: CustomList<AccountType>;
  };
  'plugin:data|add_custom_account_purpose': {
    args: { name: string };
    result: CustomList<AccountPurpose>;
  };
  'plugin:data|remove_custom_account_purpose': {
    args: { name: string };
    result: CustomList<AccountPurpose> & { clearedCardIds: number[] };
  };
  'plugin:data|save_custom_account_color': { args: { color: string }; result: string[] };
  'plugin:data|remove_custom_account_color': { args: { color: string }; result: string[] };
};

const { invoke } = commandsOf<CardEditingCommands>();

// The message of the check that stopped the card (nothing written), or null once it exists.
export async function createCard(fields: NewCardFields): Promise<string | null> {
  return (await invoke('plugin:data|create_card', fields)).checkMessage;
}

// Every card's badges, in card order.
export function listCardBadges(): Promise<CardBadges[]> {
  return invoke('plugin:data|list_card_badges');
}

export function readCustomCardLists(): Promise<CustomCardLists> {
  return invoke('plugin:data|read_custom_card_lists');
}

// A name the type select already offers, whatever its case, is not added, and not reported.
export function addCustomAccountType(name: string): Promise<CustomList<AccountType>> {
  return invoke('plugin:data|add_custom_account_type', { name });
}

// Cards of the removed type keep it.
export function removeCustomAccountType(name: string): Promise<CustomList<AccountType>> {
  return invoke('plugin:data|remove_custom_account_type', { name });
}

export function addCustomAccountPurpose(name: string): Promise<CustomList<AccountPurpose>> {
  return invoke('plugin:data|add_custom_account_purpose', { name });
}

// Also clears the purpose of every card that has exactly this one (`clearedCardIds`).
export function removeCustomAccountPurpose(
  name: string,
): Promise<CustomList<AccountPurpose> & { clearedCardIds: number[] }> {
  return invoke('plugin:data|remove_custom_account_purpose', { name });
}

// Refused unless the text is "#" and six hexadecimal digits.
export function saveCustomAccountColor(color: string): Promise<string[]> {
  return invoke('plugin:data|save_custom_account_color', { color });
}

export function removeCustomAccountColor(color: string): Promise<string[]> {
  return invoke('plugin:data|remove_custom_account_color', { color });
}
