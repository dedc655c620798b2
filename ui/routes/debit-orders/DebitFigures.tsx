// The four figures over all orders, as the core counted them, and the status legend.
import type { ComponentChildren } from 'preact';
import { formatShortDate } from '../../lib/days';
import { formatMoney } from '../../lib/money';
import type { DebitOrdersOverview } from '../../api/planningTypes';

function Figure(props: { label: string; children: ComponentChildren }) {
  return (
    <div class="plan-cell tile surface">
      <span class="plan-cell-label">{props.label}</span>
      {props.children}
    </div>
  );
}

export function DebitFigures(props: { overview: DebitOrdersOverview; currency: string }) {
  const { overview } = props;
  return (
    <div class="plan-cells">
      <Figure label="Total Monthly Debits">
        <span class="plan-figure">{formatMoney(overview.totalMonthly, props.currency)}</span>
      </Figure>
      <Figure label="Active Orders">
        <span class={overview.activeCount > 0 ? 'plan-figure positive' : 'plan-figure is-dim'}>
          {overview.activeCount}
        </span>
        {overview.pausedCount > 0 && (
          <span class="plan-subline">{`${overview.pausedCount} paused`}</span>
        )}
      </Figure>
      <Figure label="Due This Month">
        <span class="plan-figure">{overview.dueThisMonth}</span>
      </Figure>
      <Figure label="Last Processed">
        <span class="plan-figure">
          {overview.lastProcessed ? formatShortDate(overview.lastProcessed) : '—'}
        </span>
      </Figure>
    </div>
  );
}

const LEGEND: readonly [string, string][] = [
  ['active', 'Active'],
  ['paused', 'Paused'],
  ['due-soon', 'Due within 3 days'],
  ['overdue', 'Due today / Overdue'],
  ['debited', 'Debited this month'],
];

export function StatusLegend() {
  return (
    <div class="status-legend">
      <span class="section-label">Status</span>
      {LEGEND.map(([kind, label]) => (
        <span key={kind} class="legend-item">
          <span class={`legend-dot is-${kind}`} aria-hidden="true" />
          {label}
        </span>
      ))}
    </div>
  );
}
