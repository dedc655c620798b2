// The dashboard's card editing. Creating a card checks the form's fields as typed and writes the
// card with all its details at once; the user's own lists are changed one entry at a time, each
// change answering the list as stored. A refusal rejects with its text.
import { invoke } from '../lib/bridge';
import type {
  AccountPurpose,
  AccountType,
  CardBadges,
  CustomCardLists,
  CustomList,
  NewCardFields,
} from './types';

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
