// The transactions register's reads: one page of rows at a time and the figures of the whole
// filter result, both computed by the core over the same filter.
import { commandsOf } from '../lib/bridge';
import { type NoArgs, type Shown, shownOf } from './answers';
import type { Transaction } from './ledgerTypes';

export type RegisterCommands = {
  'plugin:data|register_page': {
    args: { filter: RegisterFilter; offset: number; limit: number };
    result: RegisterRow[];
  };
  'plugin:data|register_totals': { args: { filter: RegisterFilter }; result: RegisterTotals };
  'plugin:data|register_choices': { args: NoArgs; result: RegisterChoices };
  'plugin:data|count_selected_in_filter': {
    args: { filter: RegisterFilter; ids: number[] };
    result: number;
  };
  'plugin:data|delete_selected_in_filter': {
    args: { filter: RegisterFilter; rows: Shown[] };
    result: { deleted: number; deletedFilePaths: string[] };
  };
};

const { invoke } = commandsOf<RegisterCommands>();

// Null (or, for the dates, empty) keeps every row. The search is sent as typed.
export interface RegisterFilter {
  accountId: number | null;
  segment: string | null;
  category: string | null;
  store: string | null;
  type: string | null;
  from: string | null;
  to: string | null;
  search: string;
}

export interface RegisterRow extends Transaction {
  has_documents: boolean;
}

// `matching` rows in the filter result, the sum of their amounts, and every transaction.
export interface RegisterTotals {
  matching: number;
  total: number;
  all: number;
}

// The filter's choices in use, and the title-case form of each and of every card's name.
export interface RegisterChoices {
  categories: string[];
  stores: string[];
  titles: Record<string, string>;
}

export function registerPage(
  filter: RegisterFilter,
  offset: number,
  limit: number,
): Promise<RegisterRow[]> {
  return invoke('plugin:data|register_page', { filter, offset, limit });
}

export function registerTotals(filter: RegisterFilter): Promise<RegisterTotals> {
  return invoke('plugin:data|register_totals', { filter });
}

export function registerChoices(): Promise<RegisterChoices> {
  return invoke('plugin:data|register_choices');
}

export function countSelectedInFilter(filter: RegisterFilter, ids: number[]): Promise<number> {
  return invoke('plugin:data|count_selected_in_filter', { filter, ids });
}

// Deletes the listed rows that are in the filter result (with the partner legs of transfers);
// answers how many listed rows that was. Each row goes as it was shown when selected: one
// changed or deleted since refuses the whole deletion.
export async function deleteSelectedInFilter(
  filter: RegisterFilter,
  rows: Shown[],
): Promise<number> {
  return (
    await invoke('plugin:data|delete_selected_in_filter', { filter, rows: rows.map(shownOf) })
  ).deleted;
}
