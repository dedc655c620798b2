// The card detail page (/accounts/<id>): one card's header and settings, and by its type the
// credit terms with a payoff projection, the loyalty points, or the interest with projected
// growth. Moving to another card loads it as opening the page does. Every save sends the card as
// the page showed it (its version).
import { useEffect, useRef, useState } from 'preact/hooks';
import { LoadFailure } from '../../components/LoadFailure';
import { cardDetail, loadCustomPurposes } from '../../api/accountsPage';
import { currencyCode, todayString } from '../../api/settings';
import { localMidnight } from '../../lib/days';
import { mergePurposes } from '../../api/referenceLists';
import { loadFailureText } from '../../lib/refusal';
import { usePath } from '../../lib/router';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import { CardSections } from './detail/CardSections';
import { DetailHeader } from './detail/DetailHeader';
import { DetailNav } from './detail/DetailNav';
import './accounts.css';
import './detail/detail.css';
import type { CardDetail } from '../../api/accountsPage';
import type { AccountPurpose } from '../../api/referenceLists';

interface Loaded {
  id: number;
  // Counts the loads, so that each one makes the sections (and their fields) anew.
  generation: number;
  currency: string;
  today: Date;
  detail: CardDetail;
  purposes: AccountPurpose[];
}

const NOT_FOUND: CardDetail = {
  card: null,
  previousId: null,
  nextId: null,
  cardCount: 0,
  figures: null,
};

// The route's card id, read as a number: "/accounts/7" gives 7.
function routeId(path: string): number {
  return Number(decodeURIComponent(path.split('/')[2] ?? ''));
}

async function load(id: number) {
  const [currency, custom, today] = await Promise.all([
    currencyCode(),
    loadCustomPurposes(),
    todayString(),
  ]);
  const [detail, purposes] = await Promise.all([
    Number.isSafeInteger(id) ? cardDetail(id, custom) : NOT_FOUND,
    mergePurposes(custom),
  ]);
  return { currency, today: localMidnight(today), detail, purposes };
}

export function AccountDetailPage() {
  const id = routeId(usePath());
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  // Set when the card could not be read before it was shown.
  const [failure, setFailure] = useState<string | null>(null);
  const latestLoad = useRef(0);

  // Loads the card; only the newest load is shown.
  async function reload() {
    const call = ++latestLoad.current;
    try {
      const data = await load(id);
      if (call !== latestLoad.current) return;
      setFailure(null);
      setLoaded((before) => ({ ...data, id, generation: (before?.generation ?? 0) + 1 }));
    } catch (refusal) {
      if (call !== latestLoad.current) return;
      const text = loadFailureText('card', refusal);
      if (loaded) showToast(text, 'error');
      else setFailure(text);
    }
  }

  useEffect(() => {
    reload();
  }, [id]);
  // A save refused because the card changed meanwhile: the sections are made anew from the card
  // as it is now, so no form stays on what it was.
  useReloadWhenStoreMoved(reload);

  async function onSaved(toast: string) {
    await reload();
    showToast(toast);
  }

  const detail = loaded?.detail;
  return (
    <section class="card-detail">
      <DetailNav
        previousId={detail?.previousId ?? null}
        nextId={detail?.nextId ?? null}
        cardCount={detail?.cardCount ?? 0}
      />
      {!loaded && !failure && <p class="detail-status">Loading...</p>}
      {!loaded && failure && <LoadFailure text={failure} />}
      {loaded && !loaded.detail.card && <h1 class="detail-status">Card not found.</h1>}
      {loaded?.detail.card && loaded.detail.figures && (
        <div class="detail-sections" key={`${loaded.id}:${loaded.generation}`}>
          <DetailHeader tile={loaded.detail.card} currency={loaded.currency} />
          <CardSections
            card={loaded.detail.card.card}
            figures={loaded.detail.figures}
            currency={loaded.currency}
            today={loaded.today}
            purposes={loaded.purposes}
            onSaved={onSaved}
          />
        </div>
      )}
    </section>
  );
}
