// The register's data: the lists it shows rows with (cards, currency, recurring items, the
// filter's choices) and, for the current filter, the rows read so far and the figures of the
// whole filter result. Rows come a page at a time; the figures are SQL aggregates. When
// questions overlap, only the newest one's answers are applied. The cards are read without
// their balances, which the register never shows: a balance that cannot be summed must not keep
// the user from the rows that need correcting. A first read that fails leaves the failure to
// show in place of the rows; a later one keeps what was shown. A write refused because the store
// moved on (in another window) reads everything again (storeMoved.ts).
import { useEffect, useRef, useState } from 'preact/hooks';
import { currencyCode } from '../../api/settings';
import { listAccounts } from '../../api/ledger';
import { listRecurring } from '../../api/recurring';
import {
  type RegisterChoices,
  type RegisterFilter,
  type RegisterRow,
  type RegisterTotals,
  countSelectedInFilter,
  registerChoices,
  registerPage,
  registerTotals,
} from '../../api/register';
import { loadFailureText } from '../../lib/refusal';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import { TRANSACTIONS_PAGE_SIZE } from './transactionsView';
import type { Account } from '../../api/ledgerTypes';
import type { RecurringTransaction } from '../../api/planningTypes';

export interface RegisterLists {
  currency: string;
  cards: Account[];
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
    listAccounts(),
    listRecurring(),
    registerChoices(),
  ]);
  return { currency, cards, recurring, choices };
}

function failed(error: unknown) {
  showToast(loadFailureText('transactions', error), 'error');
}

// What is shown for one filter: the rows read so far, the next page once it has been read
// ahead (so that "Load 50 more" adds rows that are already here), and how many of the selected
// rows are in the filter result (what a bulk delete would remove).
interface Shown {
  key: string;
  rows: RegisterRow[];
  ahead: RegisterRow[] | null;
  selectedInFilter: number;
}

export function useRegister(filter: RegisterFilter, selection: ReadonlyMap<number, number>) {
  const [lists, setLists] = useState(EMPTY_LISTS);
  const [shown, setShown] = useState<Shown | null>(null);
  const [totals, setTotals] = useState<RegisterTotals | null>(null);
  const [loading, setLoading] = useState(true);
  const [failure, setFailure] = useState<string | null>(null);
  const loaded = useRef(false);
  const question = useRef(0);
  const pendingTotals = useRef(0);
  const selected = useRef(selection);
  selected.current = selection;
  const key = JSON.stringify(filter);
  // Rows of another filter are never shown under this one, from the render that changes it.
  const current = shown !== null && shown.key === key ? shown : null;

  function countSelected(): Promise<number> {
    const ids = [...selected.current.keys()];
    return ids.length === 0 ? Promise.resolve(0) : countSelectedInFilter(filter, ids);
  }

  // Reads the page after the `count` rows shown when the last page read was full.
  async function readAhead(mine: number, count: number, lastPage: number) {
    if (lastPage < TRANSACTIONS_PAGE_SIZE) return;
    try {
      const page = await registerPage(filter, count, TRANSACTIONS_PAGE_SIZE);
      if (mine === question.current && page.length > 0)
        setShown((held) => held && { ...held, ahead: page });
    } catch (error) {
      if (mine === question.current) failed(error);
    }
  }

  // The first page of the current filter, with the lists when asked; the figures follow at
  // once, or after a pause while a search is being typed.
  async function show(withLists: boolean, totalsDelay = 0) {
    const mine = ++question.current;
    const before = shown;
    setShown(null);
    window.clearTimeout(pendingTotals.current);
    pendingTotals.current = window.setTimeout(async () => {
      try {
        const read = await registerTotals(filter);
        if (mine === question.current) setTotals(read);
      } catch (error) {
        if (mine !== question.current) return;
        // No figures rather than those of the previous filter.
        setTotals(null);
        failed(error);
      }
    }, totalsDelay);
    try {
      const [read, page, selectedInFilter] = await Promise.all([
        withLists ? readLists() : null,
        registerPage(filter, 0, TRANSACTIONS_PAGE_SIZE),
        countSelected(),
      ]);
      if (mine !== question.current) return;
      if (read) setLists(read);
      loaded.current = true;
      setFailure(null);
      setShown({ key, rows: page, ahead: null, selectedInFilter });
      readAhead(mine, page.length, page.length);
    } catch (error) {
      if (mine !== question.current) return;
      window.clearTimeout(pendingTotals.current);
      // A failed read leaves what was shown.
      setShown(before && { ...before, key });
      if (!loaded.current) setFailure(loadFailureText('transactions', error));
      failed(error);
    }
    setLoading(false);
  }

  function loadMore() {
    if (current === null || current.ahead === null) return;
    const rows = [...current.rows, ...current.ahead];
    setShown({ ...current, rows, ahead: null });
    readAhead(question.current, rows.length, current.ahead.length);
  }

  useEffect(() => {
    show(loading, filter.search.trim() === '' ? 0 : SEARCH_TOTALS_DELAY_MS);
  }, [key]);

  useEffect(() => {
    const mine = question.current;
    countSelected().then(
      (count) =>
        mine === question.current &&
        setShown((held) => held && { ...held, selectedInFilter: count }),
      (error) => failed(error),
    );
  }, [selection]);

  useReloadWhenStoreMoved(() => show(true));

  return {
    lists,
    rows: current?.rows ?? null,
    // How many rows "Load more" adds: the next page, once it has been read.
    more: current?.ahead?.length ?? 0,
    selectedInFilter: current?.selectedInFilter ?? 0,
    totals,
    loading,
    // The first read's failure, while nothing was ever shown.
    failure,
    loadMore,
    // Everything read again after a change, starting at the first page.
    reload: () => show(true),
  };
}
