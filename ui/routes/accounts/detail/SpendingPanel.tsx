// "Spending Limit": this month's spending on the card against its monthly limit. Pressing it
// opens the credit settings.
import { formatMoney } from '../../../lib/money';
import { Meter } from '../../../components/Meter';
import type { CardFigures } from '../../../api/accountsPage';
import type { AccountWithBalance } from '../../../api/ledgerTypes';
import { formatPercent } from '../../../lib/numbers';

export function SpendingPanel(props: {
  card: AccountWithBalance;
  figures: CardFigures;
  currency: string;
  onOpen: () => void;
}) {
  const { figures, currency } = props;
  const used = figures.spendingUsed;
  return (
    <button type="button" class="detail-section surface pressable-panel" onClick={props.onOpen}>
      <span class="panel-heading">Spending Limit</span>
      <span class="panel-line">
        <span class="figures spent">{formatMoney(figures.spentThisMonth, currency)}</span>
        {` of ${formatMoney(props.card.spending_limit ?? 0, currency)}`}
      </span>
      <Meter percent={used ?? 0} label="Spending limit used" />
      {used !== null && <span class="panel-line">{`${formatPercent(used)} used this month`}</span>}
    </button>
  );
}
