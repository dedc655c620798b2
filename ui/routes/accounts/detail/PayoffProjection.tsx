// "Payoff Projection" of a credit card: how long paying the planned amount each month takes to
// clear what the card owes, at the rate being typed.
import { effectiveAnnualRate, payoffSchedule } from '../../../api/calculators';
import { formatMoney } from '../../../lib/money';
import { formatPercent } from '../../../lib/numbers';
import { useLatest } from '../../../lib/useLatest';

// A card in credit owes nothing: its projection starts from 0 owed, paid off at once.
export function PayoffProjection(props: {
  owed: number;
  rate: number | null;
  payment: number | null;
  interestType: string;
  frequency: string;
  currency: string;
}) {
  const { owed, rate, payment, currency } = props;
  const rateSet = rate !== null && rate > 0;
  const paymentSet = payment !== null && payment > 0;
  const compound = props.interestType !== 'simple';
  const effective = useLatest(
    rateSet && compound ? () => effectiveAnnualRate(rate, props.frequency) : null,
    [rate, props.interestType, props.frequency],
  );
  const schedule = useLatest(
    rateSet && paymentSet ? () => payoffSchedule(owed, rate, payment) : null,
    [owed, rate, payment],
  );
  const shownRate = compound ? effective : rate;
  return (
    <div class="payoff">
      <div class="panel-title-row">
        <h3>Payoff Projection</h3>
        {rateSet && shownRate !== null && (
          <span class="section-note">{`Effective annual rate ${formatPercent(shownRate, 2)}`}</span>
        )}
      </div>
      <PayoffState
        rateSet={rateSet}
        paymentSet={paymentSet}
        schedule={schedule}
        currency={currency}
      />
    </div>
  );
}

function PayoffState(props: {
  rateSet: boolean;
  paymentSet: boolean;
  schedule: Awaited<ReturnType<typeof payoffSchedule>> | null;
  currency: string;
}) {
  if (!props.rateSet)
    return <p class="section-note">Set an interest rate to see your payoff projection.</p>;
  if (!props.paymentSet) {
    return (
      <p class="section-note">Enter a monthly payment to calculate how long payoff will take.</p>
    );
  }
  const { schedule, currency } = props;
  if (!schedule) return null;
  if (schedule.paymentTooLow) {
    return (
      <div class="payoff-too-low">
        <p class="negative">This payment doesn't cover even the first month's interest.</p>
        <p class="section-note">The balance would never shrink — try a higher monthly payment.</p>
      </div>
    );
  }
  const months = schedule.monthsToPayoff ?? 0;
  return (
    <div>
      <div class="payoff-figures">
        <p>
          <span class="panel-figure-label">Time to Payoff</span>
          <span class="figures">{`${Math.floor(months / 12)}y ${months % 12}m`}</span>
        </p>
        <p>
          <span class="panel-figure-label">Total Interest</span>
          <span class="figures">{formatMoney(schedule.totalInterestPaid ?? 0, currency)}</span>
        </p>
        <p>
          <span class="panel-figure-label">Total Paid</span>
          <span class="figures">{formatMoney(schedule.totalPaid ?? 0, currency)}</span>
        </p>
      </div>
      <p class="section-note">
        Estimate assumes a fixed monthly payment and no new charges added to the card.
      </p>
    </div>
  );
}
