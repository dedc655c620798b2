// The card's type, name, purpose chip and current balance.
import { formatSignedMoney } from '../../../lib/money';
import { PurposeChip } from '../PurposeChip';
import type { CardTile } from '../../../api/accountsPage';

export function DetailHeader(props: { tile: CardTile; currency: string }) {
  const { card, typeLabel, purposeLabel } = props.tile;
  return (
    <header class="detail-header surface" style={{ '--card-color': card.color }}>
      <div>
        <p class="section-label">{typeLabel}</p>
        <h1 class="display-heading detail-name">{card.name}</h1>
        {purposeLabel && <PurposeChip label={purposeLabel} color={card.color} />}
      </div>
      <div class="detail-balance">
        <p class="section-label">Current Balance</p>
        <p class="detail-balance-figure figures">
          {formatSignedMoney(card.balance, props.currency)}
        </p>
      </div>
    </header>
  );
}
