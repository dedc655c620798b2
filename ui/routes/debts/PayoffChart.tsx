// "Payoff Timeline": what is still owed month by month under the chosen plan, the working
// events and each saved scenario that is shown. The lines are the core's, cut at the chosen
// plan's horizon (at most ten years).
import { useMemo } from 'preact/hooks';
import type { ChartData, ChartDataset, ChartOptions } from 'chart.js';
import { ChartCanvas } from '../../components/ChartCanvas';
import { registerLineCharts } from '../../lib/charts';
import { currencySymbol, formatMoney } from '../../lib/money';
import { formatMoneyTick } from '../../lib/numbers';
import type { DebtPlan, PayoffChartLines } from '../../api/debts';

registerLineCharts();

const LINE = { tension: 0.3, pointRadius: 0, borderWidth: 2 } as const;
const GRID = { color: 'rgba(255,255,255,0.06)' };

function chartData(lines: PayoffChartLines): ChartData<'line'> {
  const datasets: ChartDataset<'line'>[] = [
    {
      ...LINE,
      label: 'Current Plan',
      data: lines.current,
      borderColor: '#ef4444',
      backgroundColor: '#ef444415',
      fill: true,
    },
  ];
  if (lines.working) {
    datasets.push({
      ...LINE,
      label: 'Working Scenario',
      data: lines.working,
      borderColor: '#00e5a0',
      borderDash: [6, 3],
      fill: false,
    });
  }
  for (const scenario of lines.scenarios) {
    datasets.push({
      ...LINE,
      label: scenario.name,
      data: scenario.values,
      borderColor: scenario.color,
      backgroundColor: scenario.color,
      fill: false,
    });
  }
  return { labels: lines.labels, datasets };
}

function chartOptions(currency: string): ChartOptions<'line'> {
  const symbol = currencySymbol(currency);
  return {
    interaction: { mode: 'index', intersect: false },
    plugins: {
      legend: {
        position: 'bottom',
        labels: { color: 'rgba(255,255,255,0.55)', usePointStyle: true, pointStyle: 'line' },
      },
      tooltip: {
        callbacks: {
          label: (item) => `${item.dataset.label}: ${formatMoney(item.parsed.y ?? 0, currency)}`,
        },
      },
    },
    scales: {
      x: { grid: GRID, ticks: { maxTicksLimit: 12, autoSkip: true } },
      y: { grid: GRID, ticks: { callback: (value) => formatMoneyTick(Number(value), symbol) } },
    },
  };
}

export function PayoffChart(props: { plan: DebtPlan }) {
  const { chart, currency } = props.plan;
  const data = useMemo(() => (chart ? chartData(chart) : null), [chart]);
  const options = useMemo(() => chartOptions(currency), [currency]);
  return (
    <section class="plan-panel surface" aria-labelledby="debts-timeline">
      <div class="plan-panel-head">
        <h2 id="debts-timeline">Payoff Timeline</h2>
      </div>
      {data ? (
        <ChartCanvas
          type="line"
          data={data}
          options={options}
          height="14rem"
          label="Payoff timeline"
        />
      ) : (
        <p class="plan-empty">Add debts to see the timeline.</p>
      )}
    </section>
  );
}
