// The dashboard's reads. `load` posts the due recurring items first and reads every figure and
// list (on entry, on window focus and after every change the page makes); `read` reads them
// again without posting (a new segment, card or hidden-cards choice); `search` and
// `recentRows` read only the Recent and Budgets lists, which are all they change, and a smaller
// number of Recent rows reads nothing: the list held has them. Runs overlap: only the latest
// started full run applies its figures, and the lists applied are always those of the latest
// run that read them. The items any run posted are told, once, when the latest applies (a
// stale posting run that answers after it reads once more first). A failed run keeps what the
// page shows.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import { loadDashboard, readDashboard, readDashboardLists } from '../../api/dashboard';
import type {
  DashboardLoad,
  DashboardRequest,
  DashboardSnapshot,
  SearchedLists,
} from '../../api/dashboardTypes';
import { loadFailureText } from '../../lib/refusal';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';

type Scope = Pick<DashboardRequest, 'segment' | 'selectedAccountId' | 'showHidden'>;

interface Applied {
  snapshot: DashboardSnapshot;
  search: string;
}

function postedText(count: number): string {
  return `${count} recurring ${count === 1 ? 'transaction' : 'transactions'} auto-logged`;
}

// `firstRows`: the most Recent rows the page can show before it has measured its tab, asked
// for by the first load so that the measured number never needs a read of its own.
export function useDashboard(firstRows: number) {
  // The applied answer with the search its lists were read with, which their empty texts quote.
  const [applied, setApplied] = useState<Applied | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const request = useRef<DashboardRequest>({
    segment: 'all',
    selectedAccountId: null,
    search: '',
    recentLimit: firstRows,
  });
  // The month and today of the first answer: a page left open past midnight keeps them.
  const opened = useRef<Pick<DashboardRequest, 'month' | 'today'>>({});
  // Every run takes the next number; the latest full run's, and the latest run's that reads the
  // lists (full runs too), decide what an answer may apply.
  const started = useRef(0);
  const fullStarted = useRef(0);
  const listsStarted = useRef(0);
  const listsApplied = useRef(0);
  // The Recent rows the latest run that reads the lists asked for.
  const rowsAsked = useRef(firstRows);
  const pending = useRef(0);
  const shown = useRef(false);

  function tellPosted() {
    if (pending.current > 0) showToast(postedText(pending.current));
    pending.current = 0;
  }

  function failed(generation: number, refusal: unknown) {
    if (generation !== started.current) return;
    const text = loadFailureText('dashboard', refusal);
    showToast(text, 'error');
    if (!shown.current) setFailure(text);
    tellPosted();
  }

  const run = useCallback(async function run(posting: boolean): Promise<void> {
    const generation = ++started.current;
    fullStarted.current = generation;
    listsStarted.current = generation;
    const asked = { ...request.current, ...opened.current };
    rowsAsked.current = asked.recentLimit ?? firstRows;
    let answer: DashboardSnapshot;
    let posted = 0;
    try {
      if (posting) {
        const loaded: DashboardLoad = await loadDashboard(asked);
        posted = loaded.postedCount;
        answer = loaded;
      } else answer = await readDashboard(asked);
    } catch (refusal) {
      failed(generation, refusal);
      return;
    }
    pending.current += posted;
    if (generation === fullStarted.current) {
      opened.current = { month: answer.month, today: answer.today };
      shown.current = true;
      setFailure(null);
      // A lists read started after this run has, or will have, the newer lists.
      const ownLists = generation > listsApplied.current;
      if (ownLists) listsApplied.current = generation;
      setApplied((before) => {
        if (ownLists || !before) return { snapshot: answer, search: asked.search ?? '' };
        const { recent, budgets } = before.snapshot;
        return { snapshot: { ...answer, recent, budgets }, search: before.search };
      });
      tellPosted();
    } else if (posted > 0) {
      // A newer read may have started before this posting wrote its rows: read once more, so
      // what the page shows includes them, and tell the count when that read applies.
      run(false);
    }
  }, []);

  const readLists = useCallback(async () => {
    const generation = ++started.current;
    listsStarted.current = generation;
    const asked = { ...request.current, ...opened.current };
    rowsAsked.current = asked.recentLimit ?? firstRows;
    let lists: SearchedLists;
    try {
      lists = await readDashboardLists(asked);
    } catch (refusal) {
      failed(generation, refusal);
      return;
    }
    if (generation !== listsStarted.current) return;
    listsApplied.current = generation;
    setApplied(
      (before) =>
        before && {
          snapshot: { ...before.snapshot, recent: lists.recent, budgets: lists.budgets },
          search: asked.search ?? '',
        },
    );
  }, []);

  const load = useCallback(() => run(true), [run]);
  const read = useCallback(
    (change: Scope) => {
      request.current = { ...request.current, ...change };
      return run(false);
    },
    [run],
  );
  // Before the first snapshot there are no lists to replace: everything is read.
  const readListsOrAll = useCallback(
    () => (shown.current ? readLists() : run(false)),
    [readLists, run],
  );
  const search = useCallback(
    (text: string) => {
      request.current = { ...request.current, search: text };
      return readListsOrAll();
    },
    [readListsOrAll],
  );
  const recentRows = useCallback(
    (rows: number) => {
      request.current = { ...request.current, recentLimit: rows };
      if (rows > rowsAsked.current) readListsOrAll();
    },
    [readListsOrAll],
  );

  useEffect(() => {
    load();
    const focused = () => load();
    window.addEventListener('focus', focused);
    return () => window.removeEventListener('focus', focused);
  }, [load]);
  useReloadWhenStoreMoved(() => run(false));

  return {
    snapshot: applied?.snapshot ?? null,
    search: applied?.search ?? '',
    failure,
    load,
    read,
    searchFor: search,
    recentRows,
  };
}
