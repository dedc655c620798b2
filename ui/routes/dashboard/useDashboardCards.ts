// The dashboard's cards with their badges and the home currency. The reload reads them again;
// when reloads overlap only the latest one applies what it read. A failed read keeps what the
// page shows; before anything was shown, the failure is shown instead.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import { listCardBadges } from '../../lib/cardEditing';
import { currencyCode } from '../../lib/data';
import { listAccountsWithBalances } from '../../lib/ledger';
import { loadFailureText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { AccountWithBalance, CardBadges } from '../../lib/types';

export interface DashboardCards {
  currency: string;
  cards: AccountWithBalance[];
  badges: ReadonlyMap<number, CardBadges>;
}

const EMPTY: DashboardCards = { currency: 'ZAR', cards: [], badges: new Map() };

export function useDashboardCards() {
  const [loaded, setLoaded] = useState(EMPTY);
  const [failure, setFailure] = useState<string | null>(null);
  const shown = useRef(false);
  const generation = useRef(0);

  const reload = useCallback(async () => {
    const run = ++generation.current;
    try {
      const [currency, cards, badges] = await Promise.all([
        currencyCode(),
        listAccountsWithBalances(),
        listCardBadges(),
      ]);
      if (run !== generation.current) return;
      shown.current = true;
      setFailure(null);
      setLoaded({ currency, cards, badges: new Map(badges.map((b) => [b.id, b])) });
    } catch (refusal) {
      if (run !== generation.current) return;
      const text = loadFailureText('cards', refusal);
      if (shown.current) showToast(text, 'error');
      else setFailure(text);
    }
  }, []);

  useEffect(() => {
    reload();
  }, [reload]);

  // A change the core has made and answered, shown without reading everything again.
  const updateCards = useCallback(
    (change: (card: AccountWithBalance) => AccountWithBalance) =>
      setLoaded((before) => ({ ...before, cards: before.cards.map(change) })),
    [],
  );

  return { ...loaded, failure, reload, updateCards };
}
