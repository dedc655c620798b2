// The value history as a filled line over the recorded dates, once there are two points.
import { useMemo } from 'preact/hooks';
import type { ChartData, ChartOptions } from 'chart.js';
import { ChartCanvas } from '../../components/ChartCanvas';
import { registerLineCharts } from '../../lib/charts';
import { formatMoney } from '../../lib/money';
import type { AssetValuePoint } from '../../api/assetTypes';

registerLineCharts();

const GRID = { color: 'rgba(255,255,255,0.06)' };

function chartData(points: AssetValuePoint[]): ChartData<'line'> {
  return {
    labels: points.map((point) => point.recorded_date),
    datasets: [
      {
        label: 'Value',
        data: points.map((point) => point.value),
        borderColor: '#3ddcff',
        borderWidth: 2,
        backgroundColor: 'rgba(61,220,255,0.1)',
        fill: true,
        tension: 0.25,
      },
    ],
  };
}

function chartOptions(currency: string): ChartOptions<'line'> {
  return {
    plugins: {
      legend: { display: false },
      tooltip: {
        callbacks: { label: (item) => ` ${formatMoney(item.parsed.y ?? 0, currency)}` },
      },
    },
    scales: {
      x: { grid: GRID },
      y: {
        grid: GRID,
        ticks: { maxTicksLimit: 5, callback: (value) => formatMoney(Number(value), currency) },
      },
    },
  };
}

export function ValueTrendTab(props: { points: AssetValuePoint[] | null; currency: string }) {
  const { points, currency } = props;
  const data = useMemo(() => chartData(points ?? []), [points]);
  const options = useMemo(() => chartOptions(currency), [currency]);
  if (points === null) return <p class="plan-empty">Loading...</p>;
  if (points.length === 0)
    return (
      <p class="plan-empty">No value history recorded yet. Update the value to start tracking.</p>
    );
  if (points.length === 1)
    return <p class="plan-empty">Need at least 2 value records to show a trend.</p>;
  return (
    <ChartCanvas type="line" data={data} options={options} height={220} label="Value history" />
  );
}
