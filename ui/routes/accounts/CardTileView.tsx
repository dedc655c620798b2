// One card on the cards page: the hide button, the link to its detail page (accent, name, type,
// purpose and loyalty chips, balance, interest footer), and the purpose and expiry rows.
import { daysUntil } from '../../lib/days';
import { Icon } from '../../components/icons';
import { formatSignedMoney } from '../../lib/money';
import { formatCount, formatNumber } from '../../lib/numbers';
import { Link } from '../../components/Link';
import { ExpiryRow, type ExpiryEditing } from './ExpiryRow';
import { PurposeChip } from './PurposeChip';
import { PurposeRow, type PurposeEditing } from './PurposeRow';
import type { CardTile } from '../../api/accountsPage';
import type { AccountWithBalance } from '../../api/ledgerTypes';
import type { AccountPurpose } from '../../api/referenceLists';

function LoyaltyChip(props: { card: AccountWithBalance; today: Date }) {
  const { card } = props;
  if (card.type !== 'wallet' || !(card.loyalty_points > 0)) return null;
  const days = card.points_expiry ? Math.max(0, daysUntil(card.points_expiry, props.today)) : NaN;
  return (
    <span class="loyalty-chip">
      <Icon name="star" size={12} />
      {`${formatCount(card.loyalty_points)} pts`}
      {days <= 30 && <span class="negative">{` · ${days}d left`}</span>}
    </span>
  );
}

function InterestFooter(props: { rate: number | null }) {
  const rate = props.rate ?? 0;
  const rateSet = rate !== 0;
  return (
    <span class="tile-footer">
      <span>
        {rateSet ? `${formatNumber(rate, 0, 4)}% interest configured` : 'No interest rate set'}
      </span>
      <span class="tile-footer-action">
        {rateSet ? 'View growth' : 'Set up'}
        <Icon name="arrowRight" size={14} />
      </span>
    </span>
  );
}

export function CardTileView(props: {
  tile: CardTile;
  currency: string;
  today: Date;
  purposes: readonly AccountPurpose[];
  purposeEditing: PurposeEditing | null;
  expiryEditing: ExpiryEditing | null;
  // A change of a tile is being written: the buttons that write wait for its answer.
  busy: boolean;
  onToggleHidden: () => void;
  onOpenPurpose: () => void;
  onClearPurpose: () => void;
  onOpenExpiry: () => void;
  onClearExpiry: () => void;
}) {
  const { tile } = props;
  const { card } = tile;
  return (
    <article
      class={card.hidden ? 'card-tile surface is-hidden' : 'card-tile surface'}
      style={{ '--card-color': card.color }}
    >
      <button
        type="button"
        class="tile-hide icon-button small"
        title={card.hidden ? 'Unhide card' : 'Hide card'}
        aria-label={card.hidden ? `Unhide ${card.name}` : `Hide ${card.name}`}
        disabled={props.busy}
        onClick={props.onToggleHidden}
      >
        <Icon name={card.hidden ? 'eye' : 'eyeOff'} size={16} />
      </button>
      <Link href={`/accounts/${card.id}`} class="tile-link">
        <span class="tile-accent" aria-hidden="true" />
        <span class="tile-head">
          <span class="tile-name" title={card.name}>
            {card.name}
          </span>
          <span class="type-badge">{tile.typeLabel}</span>
        </span>
        <span class="tile-chips">
          {tile.purposeLabel && <PurposeChip label={tile.purposeLabel} color={card.color} />}
          <LoyaltyChip card={card} today={props.today} />
        </span>
        <span class="tile-balance figures fit-figure">
          {formatSignedMoney(card.balance, props.currency)}
        </span>
        <span class="tile-balance-label">Current Balance</span>
        <InterestFooter rate={card.interest_rate} />
      </Link>
      <PurposeRow
        tile={tile}
        purposes={props.purposes}
        editing={props.purposeEditing}
        busy={props.busy}
        onOpen={props.onOpenPurpose}
        onClear={props.onClearPurpose}
      />
      <ExpiryRow
        tile={tile}
        today={props.today}
        editing={props.expiryEditing}
        busy={props.busy}
        onOpen={props.onOpenExpiry}
        onClear={props.onClearExpiry}
      />
    </article>
  );
}
