// The register's view over the loaded rows: filters, the search, the total and paging all run
// in memory on the whole list, in the order of the load.
import type { Account, RecurringTransaction, Transaction } from '../../lib/types';

export const TRANSACTIONS_PAGE_SIZE = 50;

export interface Filters {
  card: string;
  segment: string;
  category: string;
  store: string;
  type: string;
  from: string;
  to: string;
  search: string;
}

export const ALL_FILTERS: Filters = {
  card: 'all',
  segment: 'all',
  category: 'all',
  store: 'all',
  type: 'all',
  from: '',
  to: '',
  search: '',
};

export function filtersActive(filters: Filters): boolean {
  return (Object.keys(ALL_FILTERS) as (keyof Filters)[]).some((key) =>
    key === 'search' ? filters.search.trim() !== '' : filters[key] !== ALL_FILTERS[key],
  );
}

// A row without a card, or whose card is not loaded, counts as personal.
function segmentOf(row: Transaction, cards: Map<number, Account>): string {
  const card = row.account_id === null ? undefined : cards.get(row.account_id);
  return card?.segment ?? 'personal';
}

export function filterRows(
  rows: Transaction[],
  cards: Map<number, Account>,
  filters: Filters,
): Transaction[] {
  const search = filters.search.trim() === '' ? null : filters.search.toLowerCase();
  return rows.filter(
    (row) =>
      (filters.card === 'all' || String(row.account_id) === filters.card) &&
      (filters.category === 'all' || row.category === filters.category) &&
      (filters.store === 'all' || row.store === filters.store) &&
      (filters.type === 'all' || row.type === filters.type) &&
      (filters.segment === 'all' || segmentOf(row, cards) === filters.segment) &&
      (filters.from === '' || row.date >= filters.from) &&
      (filters.to === '' || row.date <= filters.to) &&
      (search === null ||
        row.description.toLowerCase().includes(search) ||
        (row.category ?? '').toLowerCase().includes(search) ||
        (row.store ?? '').toLowerCase().includes(search)),
  );
}

function byCharacterCode(values: Iterable<string>): string[] {
  return [...new Set(values)].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}

export function categoryOptions(rows: Transaction[]): string[] {
  return byCharacterCode(rows.flatMap((row) => (row.category === null ? [] : [row.category])));
}

export function storeOptions(rows: Transaction[]): string[] {
  return byCharacterCode(rows.flatMap((row) => (row.store ? [row.store] : [])));
}

// "DD/MM" from "YYYY-MM-DD".
export function shortDate(date: string): string {
  return `${date.slice(8)}/${date.slice(5, 7)}`;
}

export function isRecurringMatch(row: Transaction, recurring: RecurringTransaction[]): boolean {
  return recurring.some(
    (item) =>
      item.active &&
      item.description === row.description &&
      item.category === row.category &&
      (item.account_id ?? null) === (row.account_id ?? null),
  );
}

export function deletedCountText(count: number): string {
  return count === 1 ? '1 transaction deleted' : `${count} transactions deleted`;
}
