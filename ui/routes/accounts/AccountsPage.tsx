// The cards page (/accounts): every card with its balance, purpose, loyalty points and card
// expiry; hiding cards, setting purposes and expiry dates; the net worth of the visible cards.
// Each change sends the card as the page showed it; an editor open on a card that a reload
// shows changed or gone closes.
import { useEffect, useRef, useState } from 'preact/hooks';
import { accountsOverview, loadCustomPurposes } from '../../api/accountsPage';
import { currencyCode, todayString } from '../../api/settings';
import { localMidnight } from '../../lib/days';
import { PageGuide } from '../../components/GuideDialog';
import { Icon } from '../../components/icons';
import { LoadFailure } from '../../components/LoadFailure';
import { setAccountCardExpiry, setAccountHidden, setAccountPurpose } from '../../api/ledger';
import { mergePurposes } from '../../api/referenceLists';
import { Link } from '../../components/Link';
import { loadFailureText } from '../../lib/refusal';
import { useChanging } from '../../lib/saving';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import { AccountsHeader } from './AccountsHeader';
import { ACCOUNTS_GUIDE_SECTIONS, ACCOUNTS_GUIDE_TIP } from './accountsGuide';
import { CardTileView } from './CardTileView';
import './accounts.css';
import type { AccountsOverview, CardTile } from '../../api/accountsPage';
import type { AccountPurpose } from '../../api/referenceLists';
import type { Shown } from '../../api/answers';

// An open inline editor: the card it is open on, as shown then, and the value being edited.
type Editor = { card: Shown; value: string } | null;

// The editor while its card is shown as it was when the editor opened.
function stillShown(editor: Editor, overview: AccountsOverview): Editor {
  const card = editor && overview.tiles.find((tile) => tile.card.id === editor.card.id)?.card;
  return card?.version === editor?.card.version ? editor : null;
}

export function AccountsPage() {
  const [currency, setCurrency] = useState('ZAR');
  const [overview, setOverview] = useState<AccountsOverview | null>(null);
  const [today, setToday] = useState<Date | null>(null);
  const [purposes, setPurposes] = useState<AccountPurpose[]>([]);
  const [showHidden, setShowHidden] = useState(false);
  const [breakdownOpen, setBreakdownOpen] = useState(false);
  const [purposeEditor, setPurposeEditor] = useState<Editor>(null);
  const [expiryEditor, setExpiryEditor] = useState<Editor>(null);
  // Set when the cards could not be read before any were shown.
  const [failure, setFailure] = useState<string | null>(null);
  const shown = useRef(false);
  const customPurposes = useRef<string[]>([]);
  const latestLoad = useRef(0);

  // Reads the currency and the cards; only the newest read is shown.
  async function reload() {
    const load = ++latestLoad.current;
    try {
      const [code, cards] = await Promise.all([
        currencyCode(),
        accountsOverview(customPurposes.current),
      ]);
      if (load !== latestLoad.current) return;
      setCurrency(code);
      setOverview(cards);
      setPurposeEditor((open) => stillShown(open, cards));
      setExpiryEditor((open) => stillShown(open, cards));
      shown.current = true;
      setFailure(null);
    } catch (refusal) {
      couldNotLoad(refusal);
    }
  }

  // A read that fails before the cards are shown says so in their place; later, a toast.
  function couldNotLoad(refusal: unknown) {
    const text = loadFailureText('cards', refusal);
    if (shown.current) showToast(text, 'error');
    else setFailure(text);
  }

  useEffect(() => {
    todayString().then((day) => setToday(localMidnight(day)), couldNotLoad);
    loadCustomPurposes()
      .then((custom) => {
        customPurposes.current = custom;
        reload();
        return mergePurposes(custom);
      })
      .then(setPurposes, couldNotLoad);
  }, []);
  useReloadWhenStoreMoved(reload);

  const changing = useChanging();

  // A write, then what closes, the reload and the toast (a double click on "Hide" acts on what
  // the reload shows).
  const change = (write: () => Promise<unknown>, toast: string, close?: () => void) =>
    changing.run(write, async () => {
      close?.();
      await reload();
      showToast(toast);
    });

  function toggleHidden(tile: CardTile) {
    const { card } = tile;
    change(
      () => setAccountHidden(card, !card.hidden),
      card.hidden ? 'Card unhidden' : 'Card hidden',
    );
  }

  function purposeEditing(cardId: number) {
    if (purposeEditor?.card.id !== cardId) return null;
    const { card, value } = purposeEditor;
    return {
      value,
      onChange: (next: string) => setPurposeEditor({ card, value: next }),
      onCancel: () => setPurposeEditor(null),
      onSave: () =>
        change(
          () => setAccountPurpose(card, value || null),
          value ? 'Purpose saved' : 'Purpose cleared',
          () => setPurposeEditor(null),
        ),
    };
  }

  function clearPurpose(card: Shown) {
    change(
      () => setAccountPurpose(card, null),
      'Purpose cleared',
      () => setPurposeEditor((open) => (open?.card.id === card.id ? null : open)),
    );
  }

  function expiryEditing(cardId: number) {
    if (expiryEditor?.card.id !== cardId) return null;
    const { card, value } = expiryEditor;
    return {
      value,
      onChange: (next: string) => setExpiryEditor({ card, value: next }),
      onCancel: () => setExpiryEditor(null),
      onSave: () =>
        change(
          () => setAccountCardExpiry(card, value || null),
          value ? 'Card expiry saved' : 'Card expiry cleared',
          () => setExpiryEditor(null),
        ),
    };
  }

  function clearExpiry(card: Shown) {
    change(
      () => setAccountCardExpiry(card, null),
      'Card expiry cleared',
      () => setExpiryEditor((open) => (open?.card.id === card.id ? null : open)),
    );
  }

  const tiles = (overview?.tiles ?? []).filter((tile) => showHidden || !tile.card.hidden);
  return (
    <section class="accounts-page">
      <AccountsHeader
        split={overview?.breakdown ?? null}
        currency={currency}
        showHidden={showHidden}
        breakdownOpen={breakdownOpen}
        onToggleHidden={() => setShowHidden(!showHidden)}
        onToggleBreakdown={() => setBreakdownOpen(!breakdownOpen)}
      />
      {failure && <LoadFailure text={failure} />}
      <div class="card-grid">
        {today &&
          tiles.map((tile) => (
            <CardTileView
              key={tile.card.id}
              tile={tile}
              currency={currency}
              today={today}
              purposes={purposes}
              purposeEditing={purposeEditing(tile.card.id)}
              expiryEditing={expiryEditing(tile.card.id)}
              busy={changing.busy}
              onToggleHidden={() => toggleHidden(tile)}
              onOpenPurpose={() =>
                setPurposeEditor({ card: tile.card, value: tile.card.purpose ?? '' })
              }
              onClearPurpose={() => clearPurpose(tile.card)}
              onOpenExpiry={() =>
                setExpiryEditor({ card: tile.card, value: tile.card.card_expiry_date ?? '' })
              }
              onClearExpiry={() => clearExpiry(tile.card)}
            />
          ))}
        <Link href="/" class="add-card-tile">
          <Icon name="plus" size={22} />
          Add a card from the Dashboard
        </Link>
      </div>
      <PageGuide title="Page Guide" sections={ACCOUNTS_GUIDE_SECTIONS} tip={ACCOUNTS_GUIDE_TIP} />
    </section>
  );
}
