// The dashboard's cards with their badges and the home currency. The reload reads them again;
// when reloads overlap only the latest one applies what it read, and a failed read keeps what
// the page shows.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import { listCardBadges } from '../../lib/cardEditing';
import { currencyCode } from '../../lib/data';
import { listAccountsWithBalances } from '../../lib/ledger';
import type { AccountWithBalance, CardBadges } from '../../lib/types';

export interface DashboardCards {
  currency: string;
  cards: AccountWithBalance[];
  badges: ReadonlyMap<number, CardBadges>;
}

const EMPTY: DashboardCards = { currency: 'ZAR', cards: [], badges: new Map() };

export function useDashboardCards() {
  const [loaded, setLoaded] = useState(EMPTY);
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
      setLoaded({ currency, cards, badges: new Map(badges.map((b) => [b.id, b])) });
    } catch (refusal) {
      console.error(String(refusal));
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

  return { ...loaded, reload, updateCards };
}
