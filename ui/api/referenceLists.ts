// Categories, stores and card purposes: the built-in lists with the user's own names merged in,
// and the reading of a description (suggested category, cash withdrawal, bank fee). The tables
// and rules live in the core; the pages ask for them.
import { commandsOf } from '../lib/bridge';

export interface AccountPurpose {
  value: string;
  label: string;
}

export interface AtmOrFee {
  isAtm: boolean;
  isFee: boolean;
}

// The names the entry dialogs choose from; a store that is not `known` is kept only by use.
export interface EntryLists {
  categories: string[];
  stores: { name: string; known: boolean }[];
  customCategories: string[];
  customStores: string[];
}

export type ReferenceListCommands = {
  'plugin:data|parse_string_list': { args: { text: string | null }; result: string[] };
  'plugin:data|merge_categories': {
    args: { listA: string[]; listB?: (string | null)[] };
    result: string[];
  };
  'plugin:data|merge_stores': {
    args: { listA: (string | null)[]; listB: (string | null)[] };
    result: string[];
  };
  'plugin:data|entry_lists': { args: { withBudgetCategories: boolean }; result: EntryLists };
  'plugin:data|is_known_store': { args: { name: string; customStores: string[] }; result: boolean };
  'plugin:data|store_choices': {
    args: { customStores: string[]; inUse: (string | null)[] };
    result: { name: string; known: boolean }[];
  };
  'plugin:data|merge_purposes': { args: { customPurposes: string[] }; result: AccountPurpose[] };
  'plugin:data|purpose_label': {
    args: { value: string | null; customPurposes?: string[] };
    result: string | null;
  };
  'plugin:data|detect_atm_or_fee': { args: { description: string }; result: AtmOrFee };
  'plugin:data|category_for_atm_fee': {
    args: { isAtm: boolean; isFee: boolean };
    result: string | null;
  };
  'plugin:data|suggest_category': { args: { description: string }; result: string | null };
  'plugin:data|guess_entry': {
    args: { description: string; isAtm: boolean; isFee: boolean; flagsTouched: boolean };
    result: AtmOrFee & { category: string | null };
  };
  'plugin:data|counts_as_spending': {
    args: { transaction: { type: string; is_atm?: boolean | number } };
    result: boolean;
  };
  'plugin:data|title_case': { args: { text: string }; result: string };
};

const { invoke } = commandsOf<ReferenceListCommands>();

// The settings that hold the user's own names, each a JSON list of text.
export const CUSTOM_CATEGORIES_KEY = 'custom_categories';
export const CUSTOM_STORES_KEY = 'custom_stores';
export const CUSTOM_PURPOSES_KEY = 'custom_account_purposes';

// The text items of a stored JSON list; anything unreadable is an empty list.
export function parseStringList(text: string | null): Promise<string[]> {
  return invoke('plugin:data|parse_string_list', { text });
}

// The built-in categories and stores with the user's own names and those in use merged in
// (the categories of budgets too, when asked), from the core's totals, never from every row.
export function entryLists(withBudgetCategories: boolean): Promise<EntryLists> {
  return invoke('plugin:data|entry_lists', { withBudgetCategories });
}

// The built-in categories in their display order, without the user's own.
export function builtInCategories(): Promise<string[]> {
  return invoke('plugin:data|merge_categories', { listA: [], listB: [] });
}

export function isKnownStore(name: string, customStores: string[]): Promise<boolean> {
  return invoke('plugin:data|is_known_store', { name, customStores });
}

// The built-in stores, then the other names of both lists (the item comparison's pickers: the
// user's own stores and the two chosen), each marked whether it is still built in or the
// user's own, in one call.
export function knownStores(
  customStores: string[],
  inUse: (string | null)[],
): Promise<{ name: string; known: boolean }[]> {
  return invoke('plugin:data|store_choices', { customStores, inUse });
}

export function mergePurposes(customPurposes: string[]): Promise<AccountPurpose[]> {
  return invoke('plugin:data|merge_purposes', { customPurposes });
}

export function purposeLabel(
  value: string | null,
  customPurposes: string[] = [],
): Promise<string | null> {
  return invoke('plugin:data|purpose_label', { value, customPurposes });
}

export function categoryForAtmFee(isAtm: boolean, isFee: boolean): Promise<string | null> {
  return invoke('plugin:data|category_for_atm_fee', { isAtm, isFee });
}

export function suggestCategory(description: string): Promise<string | null> {
  return invoke('plugin:data|suggest_category', { description });
}

// What typing a new entry's description guesses: the flags (kept when touched) and the category
// they give, else the one the description suggests.
export function guessEntry(
  description: string,
  flags: AtmOrFee,
  flagsTouched: boolean,
): Promise<AtmOrFee & { category: string | null }> {
  return invoke('plugin:data|guess_entry', { description, ...flags, flagsTouched });
}

export function countsAsSpending(transaction: {
  type: string;
  is_atm?: boolean | number;
}): Promise<boolean> {
  return invoke('plugin:data|counts_as_spending', { transaction });
}

export function titleCase(text: string): Promise<string> {
  return invoke('plugin:data|title_case', { text });
}
