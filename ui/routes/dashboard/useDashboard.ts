// The dashboard's one read of everything it shows. `load` posts the due recurring items first
// (on entry, on window focus and after every change the page makes); `read` only reads again
// (a new scope, search or number of rows). Runs overlap: only the latest started one applies
// its answer, but the items any run posted are always told, once, when the latest applies (a
// stale posting run that answers after it reads once more first). A failed run keeps what the
// page shows.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import { loadDashboard, readDashboard } from '../../api/dashboard';
import type {
  DashboardLoad,
  DashboardRequest,
  DashboardSnapshot,
} from '../../api/dashboardTypes';
import { loadFailureText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';

type Scope = Pick<
  DashboardRequest,
  'segment' | 'selectedAccountId' | 'showHidden' | 'search' | 'recentLimit'
>;

interface Applied {
  snapshot: DashboardSnapshot;
  search: string;
}

function postedText(count: number): string {
  return `${count} recurring ${count === 1 ? 'transaction' : 'transactions'} auto-logged`;
}

export function useDashboard() {
  // The applied answer with the search it was read with, which its empty lists quote.
  const [applied, setApplied] = useState<Applied | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const scope = useRef<Scope>({ segment: 'all', selectedAccountId: null, search: '' });
  // The month and today of the first answer: a page left open past midnight keeps them.
  const opened = useRef<Pick<DashboardRequest, 'month' | 'today'>>({});
  const started = useRef(0);
  const pending = useRef(0);
  const shown = useRef(false);

  function tellPosted() {
    if (pending.current > 0) showToast(postedText(pending.current));
    pending.current = 0;
  }

  const run = useCallback(async function run(posting: boolean): Promise<void> {
    const generation = ++started.current;
    const request = { ...scope.current, ...opened.current };
    let answer: DashboardSnapshot;
    let posted = 0;
    try {
      if (posting) {
        const loaded: DashboardLoad = await loadDashboard(request);
        posted = loaded.postedCount;
        answer = loaded;
      } else answer = await readDashboard(request);
    } catch (refusal) {
      if (generation !== started.current) return;
      const text = loadFailureText('dashboard', refusal);
      showToast(text, 'error');
      if (!shown.current) setFailure(text);
      tellPosted();
      return;
    }
    pending.current += posted;
    if (generation === started.current) {
      opened.current = { month: answer.month, today: answer.today };
      shown.current = true;
      setFailure(null);
      setApplied({ snapshot: answer, search: request.search ?? '' });
      tellPosted();
    } else if (posted > 0) {
      // A newer read may have started before this posting wrote its rows: read once more, so
      // what the page shows includes them, and tell the count when that read applies.
      run(false);
    }
  }, []);

  const load = useCallback(() => run(true), [run]);
  const read = useCallback(
    (change: Scope) => {
      scope.current = { ...scope.current, ...change };
      return run(false);
    },
    [run],
  );

  useEffect(() => {
    load();
    const focused = () => load();
    window.addEventListener('focus', focused);
    return () => window.removeEventListener('focus', focused);
  }, [load]);

  return {
    snapshot: applied?.snapshot ?? null,
    search: applied?.search ?? '',
    failure,
    load,
    read,
  };
}
