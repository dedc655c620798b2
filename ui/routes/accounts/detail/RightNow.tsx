// "Right Now": the interest the current balance accrues per day and per hour at the rate being
// typed.
import { dailyInterest, hourlyInterest } from '../../../api/calculators';
import { formatSignedMoney } from '../../../lib/money';
import { useLatest } from '../../../lib/useLatest';

export function RightNow(props: {
  balance: number;
  rate: number;
  currency: string;
  labels: { day: string; hour: string };
  note?: string;
}) {
  const { balance, rate, currency } = props;
  const perDay = useLatest(() => dailyInterest(balance, rate), [balance, rate]);
  const perHour = useLatest(() => hourlyInterest(balance, rate), [balance, rate]);
  // Interest on a balance below 0 is owed: it keeps its sign.
  const money = (value: number | null) =>
    value === null ? '--' : formatSignedMoney(value, currency);
  return (
    <div class="right-now">
      <h3>Right Now</h3>
      <div class="right-now-figures">
        <p>
          <span class="panel-figure-label">{props.labels.day}</span>
          <span class="figures">{money(perDay)}</span>
        </p>
        <p>
          <span class="panel-figure-label">{props.labels.hour}</span>
          <span class="figures">{money(perHour)}</span>
        </p>
      </div>
      {props.note && <p class="section-note">{props.note}</p>}
    </div>
  );
}
