// The four figures over all orders, as the core counted them, and the status legend.
import type { ComponentChildren } from 'preact';
import { formatShortDate } from '../../lib/days';
import { formatMoney } from '../../lib/money';
import type { DebitOrdersOverview } from '../../lib/planningTypes';

function Figure(props: { label: string; children: ComponentChildren }) {
  return (
    <div class="debit-figure surface">
      <p class="section-label">{props.label}</p>
      {props.children}
    </div>
  );
}

export function DebitFigures(props: { overview: DebitOrdersOverview; currency: string }) {
  const { overview } = props;
  return (
    <div class="debit-figures">
      <Figure label="Total Monthly Debits">
        <p class="debit-figure-value figures">
          {formatMoney(overview.totalMonthly, props.currency)}
        </p>
      </Figure>
      <Figure label="Active Orders">
        <p class={`debit-figure-value figures ${overview.activeCount > 0 ? 'is-positive' : 'is-dim'}`}>
          {overview.activeCount}
        </p>
        {overview.pausedCount > 0 && (
          <p class="debit-figure-note">{`${overview.pausedCount} paused`}</p>
        )}
      </Figure>
      <Figure label="Due This Month">
        <p class="debit-figure-value figures">{overview.dueThisMonth}</p>
      </Figure>
      <Figure label="Last Processed">
        <p class="debit-figure-value figures">
          {overview.lastProcessed ? formatShortDate(overview.lastProcessed) : '—'}
        </p>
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
