// "Points Overview": the points, their Rand value and how long until they expire, following the
// loyalty fields as they are typed.
import { loyaltyPointsValue } from '../../../api/accountsPage';
import { daysUntil } from '../../../lib/days';
import { formatMoney } from '../../../lib/money';
import { formatCount } from '../../../lib/numbers';
import { useLatest } from '../../../lib/useLatest';

export interface LoyaltyFields {
  program: string;
  points: number;
  expiry: string;
  conversionRate: number | null;
}

function ExpiryBox(props: { expiry: string; today: Date }) {
  if (!props.expiry) {
    return (
      <div class="points-box">
        <span class="panel-figure-label">Expiry</span>
        <span class="points-figure figures">--</span>
        <span class="section-note">No expiry set</span>
      </div>
    );
  }
  const days = Math.max(0, daysUntil(props.expiry, props.today));
  const soon = days <= 30;
  return (
    <div class="points-box">
      <span class="panel-figure-label">Expiry</span>
      <span class="points-figure figures">{`${formatCount(days)}d`}</span>
      <span class={soon ? 'section-note negative' : 'section-note'}>
        {soon ? 'Expiring soon!' : 'Remaining'}
      </span>
    </div>
  );
}

export function PointsOverview(props: {
  fields: LoyaltyFields;
  color: string;
  currency: string;
  today: Date;
}) {
  const { program, points, expiry, conversionRate } = props.fields;
  const rate = conversionRate ?? 0;
  const value = useLatest(
    Number.isFinite(points) && Number.isFinite(rate)
      ? () => loyaltyPointsValue(points, rate)
      : null,
    [points, rate],
  );
  return (
    <div class="points-overview">
      <div class="points-box">
        <span class="panel-figure-label">Points Balance</span>
        <span class="points-figure figures" style={{ color: props.color }}>
          {Number.isFinite(points) ? formatCount(points) : '--'}
        </span>
        {program && <span class="section-note">{program}</span>}
      </div>
      <div class="points-box">
        <span class="panel-figure-label">Rand Value</span>
        <span class="points-figure figures">{formatMoney(value ?? 0, props.currency)}</span>
        <span class="section-note">
          {rate > 0 ? `1 Rand = ${formatCount(rate)} pts` : 'Set conversion rate'}
        </span>
      </div>
      <ExpiryBox expiry={expiry} today={props.today} />
    </div>
  );
}
