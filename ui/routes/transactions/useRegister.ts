// The register's data: the lists it shows rows with (cards, currency, recurring items, the
// filter's choices) and, for the current filter, the rows read so far and the figures of the
// whole filter result. Rows come a page at a time; the figures are SQL aggregates. When
// questions overlap, only the newest one's answers are applied.
import { useEffect, useRef, useState } from 'preact/hooks';
import { currencyCode } from '../../lib/data';
import { listAccountsWithBalances } from '../../lib/ledger';
import { listRecurring } from '../../lib/recurring';
import {
  type RegisterChoices,
  type RegisterFilter,
  type RegisterRow,
  type RegisterTotals,
  countSelectedInFilter,
  registerChoices,
  registerPage,
  registerTotals,
} from '../../lib/register';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { AccountWithBalance, RecurringTransaction } from '../../lib/types';
import { TRANSACTIONS_PAGE_SIZE } from './transactionsView';

export interface RegisterLists {
  currency: string;
  cards: AccountWithBalance[];
  recurring: RecurringTransaction[];
  choices: RegisterChoices;
}

const EMPTY_LISTS: RegisterLists = {
  currency: 'ZAR',
  cards: [],
  recurring: [],
  choices: { categories: [], stores: [], titles: {} },
};

// While the figures of a search are summed over many rows, the next keystroke should not wait
// behind them: they are asked for once the search text has rested this long.
const SEARCH_TOTALS_DELAY_MS = 250;

async function readLists(): Promise<RegisterLists> {
  const [currency, cards, recurring, choices] = await Promise.all([
    currencyCode(),
    listAccountsWithBalances(),
    listRecurring(),
    registerChoices(),
  ]);
  return { currency, cards, recurring, choices };
}

function failed(error: unknown) {
  showToast(`Failed to load transactions: ${refusalText(error)}`, 'error');
}

export function useRegister(filter: RegisterFilter, selection: ReadonlySet<number>) {
  const [lists, setLists] = useState(EMPTY_LISTS);
  // Null while the current filter's first page is on its way: rows of another filter are never
  // shown under it.
  const [rows, setRows] = useState<RegisterRow[] | null>(null);
  const [totals, setTotals] = useState<RegisterTotals | null>(null);
  // How many of the selected rows are in the filter result: what a bulk delete would remove.
  const [selectedInFilter, setSelectedInFilter] = useState(0);
  const [loading, setLoading] = useState(true);
  const question = useRef(0);
  const pendingTotals = useRef(0);
  const selected = useRef(selection);
  selected.current = selection;

  function countSelected(): Promise<number> {
    const ids = [...selected.current];
    return ids.length === 0 ? Promise.resolve(0) : countSelectedInFilter(filter, ids);
  }

  // The first page of the current filter, with the lists when asked; the figures follow at
  // once, or after a pause while a search is being typed.
  async function show(withLists: boolean, totalsDelay = 0) {
    const mine = ++question.current;
    const before = rows;
    setRows(null);
    window.clearTimeout(pendingTotals.current);
    pendingTotals.current = window.setTimeout(async () => {
      try {
        const read = await registerTotals(filter);
        if (mine === question.current) setTotals(read);
      } catch (error) {
        if (mine === question.current) failed(error);
      }
    }, totalsDelay);
    try {
      const [read, page, count] = await Promise.all([
        withLists ? readLists() : null,
        registerPage(filter, 0, TRANSACTIONS_PAGE_SIZE),
        countSelected(),
      ]);
      if (mine !== question.current) return;
      if (read) setLists(read);
      setRows(page);
      setSelectedInFilter(count);
    } catch (error) {
      if (mine !== question.current) return;
      window.clearTimeout(pendingTotals.current);
      // A failed read leaves what was shown.
      setRows(before);
      failed(error);
    }
    setLoading(false);
  }

  async function loadMore() {
    const mine = question.current;
    const held = rows ?? [];
    try {
      const page = await registerPage(filter, held.length, TRANSACTIONS_PAGE_SIZE);
      if (mine === question.current) setRows([...held, ...page]);
    } catch (error) {
      failed(error);
    }
  }

  const key = JSON.stringify(filter);
  useEffect(() => {
    show(rows === null && loading, filter.search.trim() === '' ? 0 : SEARCH_TOTALS_DELAY_MS);
  }, [key]);

  useEffect(() => {
    const mine = question.current;
    countSelected().then(
      (count) => mine === question.current && setSelectedInFilter(count),
      (error) => failed(error),
    );
  }, [selection]);

  return {
    lists,
    rows,
    totals,
    selectedInFilter,
    loading,
    loadMore,
    // Everything read again after a change, starting at the first page.
    reload: () => show(true),
  };
}
