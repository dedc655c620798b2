// "Growth Projection": the lifetime total grown at an assumed return, compounding as chosen,
// with a monthly contribution, over the six horizons. The fields live here, so typing redraws
// only this panel; the core answers each change and only its newest answer is drawn.
import { useMemo, useState } from 'preact/hooks';
import type { ChartData, ChartOptions } from 'chart.js';
import { ChartCanvas } from '../../components/ChartCanvas';
import { DecimalField } from '../../components/DecimalField';
import { registerCharts } from '../../lib/charts';
import { formatMoney } from '../../lib/money';
import { formatMoneyTick, formatNumber } from '../../lib/numbers';
import { tfsaProjection, type Compounding } from '../../api/tfsa';
import { useLatest } from '../../lib/useLatest';

registerCharts();

const LINE = '#00e5a0';
const GRID = 'rgba(255, 255, 255, 0.06)';
const TICKS = 'rgba(255, 255, 255, 0.4)';

function chartOptions(currency: string): ChartOptions<'line'> {
  const ticks = { color: TICKS, font: { size: 11 } };
  return {
    plugins: {
      legend: { display: false },
      tooltip: { callbacks: { label: (item) => formatMoney(item.parsed.y ?? 0, currency) } },
    },
    scales: {
      x: { grid: { color: GRID }, ticks },
      // A balance that only grows starts the axis at 0, so all-zero points read "R0", not "R-0,2".
      y: {
        beginAtZero: true,
        grid: { color: GRID },
        ticks: { ...ticks, callback: (value) => formatMoneyTick(Number(value), 'R') },
      },
    },
  };
}

export function GrowthProjection(props: { principal: number; currency: string }) {
  const { principal, currency } = props;
  const [rate, setRate] = useState('10');
  const [frequency, setFrequency] = useState<Compounding>('monthly');
  const [monthly, setMonthly] = useState('');
  const projection = useLatest(
    () => tfsaProjection(principal, rate, frequency, monthly),
    [principal, rate, frequency, monthly],
  );
  const options = useMemo(() => chartOptions(currency), [currency]);
  const data = useMemo<ChartData<'line'>>(
    () => ({
      labels: projection?.points.map((point) => point.label) ?? [],
      datasets: [
        {
          label: 'Projected Balance',
          data: projection?.points.map((point) => point.value) ?? [],
          borderColor: LINE,
          backgroundColor: `${LINE}15`,
          fill: true,
          tension: 0.3,
          pointRadius: 4,
          pointBackgroundColor: LINE,
        },
      ],
    }),
    [projection],
  );

  return (
    <section class="plan-panel surface" aria-labelledby="tfsa-growth-title">
      <div class="plan-panel-head">
        <h2 id="tfsa-growth-title">Growth Projection</h2>
      </div>
      <div class="plan-form tfsa-growth-fields">
        <label class="plan-field">
          Assumed Return (%)
          <input
            type="number"
            class="field-control"
            min={0}
            max={50}
            step={0.5}
            value={rate}
            onInput={(event) => setRate(event.currentTarget.value)}
          />
        </label>
        <label class="plan-field">
          Compounding
          <select
            class="field-control"
            value={frequency}
            onChange={(event) => setFrequency(event.currentTarget.value as Compounding)}
          >
            <option value="daily">Daily</option>
            <option value="monthly">Monthly</option>
            <option value="annually">Annually</option>
          </select>
        </label>
        <label class="plan-field">
          Monthly Contrib (R)
          <DecimalField
            label="Monthly Contrib (R)"
            value={monthly}
            placeholder="0"
            onChange={setMonthly}
          />
        </label>
      </div>
      <ChartCanvas type="line" data={data} options={options} height={256} label="Projected Balance" />
      {projection && (
        <p class="plan-note tfsa-growth-caption">
          <span>{`Starting balance: ${formatMoney(principal, currency)}`}</span>
          <span>{`Rate: ${formatNumber(projection.rate, 0, 4)}%`}</span>
          {projection.monthly > 0 && (
            <span>{`Monthly: ${formatMoney(projection.monthly, currency)}`}</span>
          )}
          <span>
            Tax saved: <span class="positive">100% of growth</span>
          </span>
        </p>
      )}
    </section>
  );
}
