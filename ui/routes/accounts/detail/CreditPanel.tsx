// "Credit Card": the limit, what is available and owed, and how much of the limit is used.
// Pressing it opens the credit settings.
import { formatMoney, formatSignedMoney } from '../../../lib/money';
import { Meter } from '../../../components/Meter';
import type { CardFigures } from '../../../api/accountsPage';
import type { AccountWithBalance } from '../../../api/ledgerTypes';
import { formatPercent } from '../../../lib/numbers';

function Figure(props: { label: string; value: string }) {
  return (
    <span class="panel-figure">
      <span class="panel-figure-label">{props.label}</span>
      <span class="figures">{props.value}</span>
    </span>
  );
}

export function CreditPanel(props: {
  card: AccountWithBalance;
  figures: CardFigures;
  currency: string;
  onOpen: () => void;
}) {
  const { card, figures, currency } = props;
  return (
    <button type="button" class="detail-section surface pressable-panel" onClick={props.onOpen}>
      <span class="panel-heading">Credit Card</span>
      <span class="panel-figures">
        <Figure label="Limit" value={formatMoney(card.credit_limit ?? 0, currency)} />
        <Figure label="Available" value={formatSignedMoney(figures.creditAvailable, currency)} />
        <Figure label="Owed" value={formatMoney(figures.owed, currency)} />
        <Figure label="Utilization" value={`${formatPercent(figures.creditUtilisation)}`} />
      </span>
      {card.min_payment_due_date && (
        <span class="panel-line">
          {`Min payment: ${formatMoney(card.min_payment_amount ?? 0, currency)} due ${card.min_payment_due_date}`}
        </span>
      )}
      <Meter percent={figures.creditUtilisation} level={figures.creditLevel} label="Credit used" />
    </button>
  );
}
