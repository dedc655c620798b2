// A strip card's credit bar and its overdraft and loyalty badges, as the core worked them out.
import { LoyaltyChip } from '../../components/LoyaltyChip';
import { Icon } from '../../components/icons';
import { formatMoney } from '../../lib/money';
import type { CardBadges } from '../../api/cardEditing';
import { formatPercent } from '../../lib/numbers';

function CreditBar(props: { bar: NonNullable<CardBadges['creditBar']>; currency: string }) {
  const { bar, currency } = props;
  return (
    <div class="credit-bar">
      <div class="credit-bar-text">
        <span>{`${formatMoney(bar.owed, currency)} of ${formatMoney(bar.limit, currency)} limit`}</span>
        <span class="figures">{formatPercent(bar.percent)}</span>
      </div>
      <div class="credit-bar-track">
        <div class={`credit-bar-fill level-${bar.level}`} style={{ width: `${bar.percent}%` }} />
      </div>
    </div>
  );
}

function OverdraftBadge(props: { state: NonNullable<CardBadges['overdraft']> }) {
  const exceeded = props.state === 'exceeded';
  return (
    <span
      class={exceeded ? 'overdraft-badge is-exceeded' : 'overdraft-badge'}
      title={
        exceeded
          ? "Balance is past this card's overdraft limit"
          : "Overdrawn within this card's overdraft limit"
      }
    >
      <Icon name="warning" size={12} />
      {exceeded ? 'Overdraft exceeded' : 'In overdraft'}
    </span>
  );
}

export function StripCardBadges(props: { badges: CardBadges; color: string; currency: string }) {
  const { creditBar, overdraft, loyalty } = props.badges;
  return (
    <>
      {creditBar && <CreditBar bar={creditBar} currency={props.currency} />}
      {(overdraft || loyalty) && (
        <div class="strip-badges">
          {overdraft && <OverdraftBadge state={overdraft} />}
          {loyalty && (
            <LoyaltyChip points={loyalty.points} daysLeft={loyalty.daysLeft} color={props.color} />
          )}
        </div>
      )}
    </>
  );
}
