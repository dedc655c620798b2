// How the reports page draws its charts: the chart parts it registers, the look every chart
// shares, and each chart's data and options built from a report. The figures themselves come
// from the core; this only labels, colours and formats them.
import type { ChartData, ChartOptions, TooltipItem } from 'chart.js';
import { registerReportCharts } from '../../lib/charts';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import type { Report } from '../../api/reports';

registerReportCharts();

// The doughnut's colours; the i-th category takes colour i modulo 8.
export const CATEGORY_PALETTE = [
  '#3ddcff',
  '#8b7bff',
  '#4ade80',
  '#fb7185',
  '#fbbf24',
  '#22d3ee',
  '#a78bfa',
  '#f472b6',
] as const;

const TICKS = {
  color: 'rgba(255, 255, 255, 0.4)',
  font: { family: "'JetBrains Mono', monospace", size: 10 },
};
const AXIS = { grid: { color: 'rgba(255, 255, 255, 0.06)' }, ticks: TICKS };
const TOOLTIP_LOOK = {
  backgroundColor: 'rgba(6, 9, 14, 0.95)',
  titleColor: '#eef4ff',
  bodyColor: '#eef4ff',
  borderColor: 'rgba(255, 255, 255, 0.1)',
  borderWidth: 1,
  padding: 10,
  titleFont: { family: "'Space Grotesk', sans-serif" },
  bodyFont: { family: "'JetBrains Mono', monospace" },
};

// The shared tooltip look with each line as `label` writes it.
function tooltip<T extends 'line' | 'bar' | 'doughnut'>(label: (item: TooltipItem<T>) => string) {
  return { ...TOOLTIP_LOOK, callbacks: { label } };
}

// "<series>: <money>" for the charts with a legend; a balance below zero keeps its sign.
function seriesLine(currency: string) {
  return (item: { dataset: { label?: string }; parsed: { y: number | null } }) =>
    `${item.dataset.label}: ${formatSignedMoney(item.parsed.y ?? 0, currency)}`;
}

function legend(size: number, position: 'top' | 'right' = 'top', boxWidth?: number) {
  return {
    display: true,
    position,
    labels: {
      color: 'rgba(255, 255, 255, 0.4)',
      font: { family: "'Space Grotesk', sans-serif", size },
      ...(boxWidth ? { boxWidth } : {}),
    },
  };
}

// "2 Mon" for a day bucket, "Dec 26" for a month bucket: American English, from the key.
export function bucketLabel(key: string, byDay: boolean): string {
  if (byDay)
    return new Date(`${key}T00:00:00`).toLocaleDateString('en-US', {
      weekday: 'short',
      day: 'numeric',
    });
  return new Date(`${key}-01T00:00:00`).toLocaleDateString('en-US', {
    month: 'short',
    year: '2-digit',
  });
}

// The labels of the two line charts: the buckets', after "Start" when there is a start point.
export function lineLabels(report: Report): string[] {
  const labels = report.buckets.map((bucket) => bucketLabel(bucket.key, report.dayBuckets));
  return report.startPoint ? ['Start', ...labels] : labels;
}

// The line charts' values: the start point's first when there is one.
function withStart(start: number | undefined, values: number[]): number[] {
  return start === undefined ? values : [start, ...values];
}

export function netWorthChart(report: Report, currency: string) {
  const data: ChartData<'line'> = {
    labels: lineLabels(report),
    datasets: [
      {
        label: 'Net Worth',
        data: withStart(report.startPoint?.netWorth, report.netWorth),
        borderColor: '#3ddcff',
        backgroundColor: 'rgba(61, 220, 255, 0.08)',
        fill: true,
        tension: 0.3,
        pointRadius: 3,
        pointBackgroundColor: '#3ddcff',
      },
    ],
  };
  const options: ChartOptions<'line'> = {
    scales: { x: AXIS, y: AXIS },
    plugins: {
      legend: { display: false },
      tooltip: tooltip<'line'>((item) => formatSignedMoney(item.parsed.y ?? 0, currency)),
    },
  };
  return { data, options };
}

export function incomeExpensesChart(report: Report, currency: string) {
  const data: ChartData<'bar'> = {
    labels: report.buckets.map((bucket) => bucketLabel(bucket.key, report.dayBuckets)),
    datasets: [
      { label: 'Income', data: report.income, backgroundColor: '#4ade80' },
      { label: 'Expenses', data: report.expenses, backgroundColor: '#fb7185' },
    ],
  };
  const options: ChartOptions<'bar'> = {
    scales: { x: AXIS, y: AXIS },
    plugins: {
      legend: legend(11),
      tooltip: tooltip<'bar'>(seriesLine(currency)),
    },
  };
  return { data, options };
}

export function categoryChart(report: Report, currency: string) {
  const data: ChartData<'doughnut'> = {
    labels: report.categories.map((row) => row.category),
    datasets: [
      {
        data: report.categories.map((row) => row.amount),
        backgroundColor: report.categories.map(
          (_, index) => CATEGORY_PALETTE[index % CATEGORY_PALETTE.length],
        ),
        borderColor: 'rgba(6, 9, 14, 1)',
        borderWidth: 2,
      },
    ],
  };
  const options: ChartOptions<'doughnut'> = {
    plugins: {
      legend: legend(10, 'right', 10),
      tooltip: tooltip<'doughnut'>(
        (item) => `${item.label}: ${formatMoney(item.parsed, currency)}`,
      ),
    },
  };
  return { data, options };
}

export function balanceChart(report: Report, currency: string) {
  const data: ChartData<'line'> = {
    labels: lineLabels(report),
    datasets: report.accounts.map((card, index) => ({
      label: card.name,
      data: withStart(report.startPoint?.accounts[index], card.balances),
      borderColor: card.color,
      backgroundColor: `${card.color}20`,
      fill: false,
      tension: 0.3,
      pointRadius: 2,
    })),
  };
  const options: ChartOptions<'line'> = {
    scales: { x: AXIS, y: AXIS },
    plugins: {
      legend: legend(11),
      tooltip: tooltip<'line'>(seriesLine(currency)),
    },
  };
  return { data, options };
}
