// The register's view state: the filters as the page holds them, and the texts it shows. The
// filtering, the search, the totals and the paging run in the core.
import type { RegisterFilter } from '../../api/register';
import type { Transaction } from '../../api/ledgerTypes';
import type { RecurringTransaction } from '../../api/planningTypes';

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

// The filters as the core reads them: "all" and an empty date keep every row.
export function registerFilter(filters: Filters): RegisterFilter {
  const chosen = (value: string) => (value === 'all' ? null : value);
  return {
    accountId: filters.card === 'all' ? null : Number(filters.card),
    segment: chosen(filters.segment),
    category: chosen(filters.category),
    store: chosen(filters.store),
    type: chosen(filters.type),
    from: filters.from === '' ? null : filters.from,
    to: filters.to === '' ? null : filters.to,
    search: filters.search,
  };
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
