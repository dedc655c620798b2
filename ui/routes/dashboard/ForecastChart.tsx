// The forecast's line chart over the chosen points: the balance filled beneath, income, and
// expenses drawn below zero; every series at the hovered day.
import { useMemo } from 'preact/hooks';
import type { ChartData, ChartOptions } from 'chart.js';
import { ChartCanvas } from '../../components/ChartCanvas';
import { registerLineCharts } from '../../lib/charts';
import { formatSignedMoney } from '../../lib/money';
import type { ForecastPoint } from '../../api/dashboardTypes';

registerLineCharts();

const LEGEND_FONT = { family: 'ui-monospace, monospace', size: 10 };
const GRID = { color: 'rgba(255,255,255,0.06)' };

function chartData(points: ForecastPoint[]): ChartData<'line'> {
  return {
    labels: points.map((p) => p.date.slice(5, 10)),
    datasets: [
      {
        label: 'Balance',
        data: points.map((p) => p.balance),
        borderColor: '#3ddcff',
        borderWidth: 2,
        backgroundColor: 'rgba(61,220,255,0.08)',
        fill: true,
      },
      {
        label: 'Income',
        data: points.map((p) => p.income),
        borderColor: 'rgba(74,222,128,0.5)',
        borderWidth: 1,
        fill: false,
      },
      {
        label: 'Expenses',
        data: points.map((p) => -p.expenses),
        borderColor: 'rgba(248,113,113,0.5)',
        borderWidth: 1,
        fill: false,
      },
    ],
  };
}

function chartOptions(currency: string): ChartOptions<'line'> {
  return {
    elements: { line: { tension: 0.3 }, point: { radius: 0 } },
    interaction: { mode: 'index', intersect: false },
    plugins: {
      legend: {
        display: true,
        labels: { color: 'rgba(255,255,255,0.4)', font: LEGEND_FONT, boxWidth: 12, padding: 12 },
      },
      tooltip: {
        titleFont: LEGEND_FONT,
        bodyFont: LEGEND_FONT,
        callbacks: {
          // Signed as the axis: a balance below zero, and the expenses drawn there, keep the minus.
          label: (item) =>
            ` ${item.dataset.label}: ${formatSignedMoney(item.parsed.y ?? 0, currency)}`,
        },
      },
    },
    scales: {
      x: { grid: GRID, ticks: { font: { size: 9 }, maxRotation: 45 } },
      // Signed: the expenses are drawn below zero, and an unsigned axis would read them as gains.
      y: { grid: GRID, ticks: { callback: (value) => formatSignedMoney(Number(value), currency) } },
    },
  };
}

export function ForecastChart(props: { points: ForecastPoint[]; currency: string }) {
  const data = useMemo(() => chartData(props.points), [props.points]);
  const options = useMemo(() => chartOptions(props.currency), [props.currency]);
  return (
    <ChartCanvas
      type="line"
      data={data}
      options={options}
      height={280}
      label="Projected balance, income and expenses"
    />
  );
}
