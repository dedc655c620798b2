// The Cash Flow tab: the core's day-by-day projection of the next 90 days, with the totals of
// each range, the chart and the projected balance over the chosen range (back to 30 days each
// time the tab opens). Built each time the tab opens.
import { useState } from 'preact/hooks';
import { buildForecast } from '../../api/dashboard';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import { ForecastChart } from './ForecastChart';
import { SegmentSwitch } from './SegmentSwitch';
import { useTabRead } from './useTabRead';
import type { CashFlowForecast as Forecast, ForecastTotal } from '../../api/dashboardTypes';

type Range = 30 | 60 | 90;
const RANGES: readonly Range[] = [30, 60, 90];
const RANGE_CHOICES = RANGES.map((r) => [r, `${r} days`] as const);

function totalOf(forecast: Forecast, range: Range): ForecastTotal {
  return forecast.totals[`days${range}`];
}

function RangeBox(props: { range: Range; total: ForecastTotal; currency: string }) {
  const { total, currency } = props;
  return (
    <div class="range-box">
      <h3 class="section-label">{props.range} Days</h3>
      <p>
        <span>In</span>
        <span class="figures is-positive">{formatMoney(total.income, currency)}</span>
      </p>
      <p>
        <span>Out</span>
        <span class="figures is-negative">-{formatMoney(total.expenses, currency)}</span>
      </p>
      <p>
        <span>Net</span>
        <span class={`figures ${total.net >= 0 ? 'is-positive' : 'is-negative'}`}>
          {formatSignedMoney(total.net, currency)}
        </span>
      </p>
    </div>
  );
}

function ProjectedBalance(props: { forecast: Forecast; range: Range; currency: string }) {
  const { forecast, range, currency } = props;
  const last = forecast.points[range];
  const change = totalOf(forecast, range).balanceChange;
  const rising = change >= 0;
  return (
    <section class="projected-balance" aria-labelledby="projected-balance-heading">
      <h3 id="projected-balance-heading" class="section-label">
        Projected Balance
      </h3>
      <p>
        <span>Today</span>
        <span class="figures">{formatSignedMoney(forecast.startingValue, currency)}</span>
      </p>
      <p>
        <span>Day {range}</span>
        <span class={`figures ${rising ? 'is-positive' : 'is-negative'}`}>
          {formatSignedMoney(last.balance, currency)}
        </span>
      </p>
      <p class={`balance-change ${rising ? 'is-positive' : 'is-negative'}`}>
        {`${rising ? '▲' : '▼'} ${formatMoney(change, currency)} over ${range} days`}
      </p>
    </section>
  );
}

export function CashFlowForecast() {
  const { loading, currency, value } = useTabRead(
    buildForecast,
    "Couldn't build the forecast: ",
  );
  const [range, setRange] = useState<Range>(30);
  if (loading) return <p class="tab-note">Building forecast...</p>;
  // A failure was shown as a toast; an empty chart would claim there is nothing to project.
  if (!value) return null;
  const whole = value.totals.days90;
  const projectable = whole.income !== 0 || whole.expenses !== 0 || value.startingValue !== 0;
  return (
    <div class="cash-flow">
      <div class="range-boxes">
        {RANGES.map((r) => (
          <RangeBox key={r} range={r} total={totalOf(value, r)} currency={currency} />
        ))}
      </div>
      <SegmentSwitch label="Range" options={RANGE_CHOICES} chosen={range} onChoose={setRange} />
      {projectable ? (
        <ForecastChart points={value.points.slice(0, range + 1)} currency={currency} />
      ) : (
        <div class="tab-empty forecast-empty">
          <p>No transactions to project yet.</p>
          <p class="tab-hint">
            Add income and expenses, then come back to see your balance, income, and expense
            forecast lines.
          </p>
        </div>
      )}
      <ProjectedBalance forecast={value} range={range} currency={currency} />
    </div>
  );
}
