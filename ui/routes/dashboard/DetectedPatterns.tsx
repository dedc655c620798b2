// The detected patterns: the three figures over all of them, the class filter (back to "All"
// each time the tab opens) and one row per pattern the filter shows, drawn a part at a time as
// the list is scrolled: a large ledger finds more than a thousand.
import { useState } from 'preact/hooks';
import { MoreWhenNear } from '../../components/MoreWhenNear';
import { formatMoney } from '../../lib/money';
import { SegmentSwitch } from './SegmentSwitch';
import type {
  SubscriptionFrequency,
  SubscriptionOverview,
  SubscriptionPattern,
} from '../../api/dashboardTypes';

type Filter = 'all' | SubscriptionFrequency;

const FILTERS: readonly [Filter, string][] = [
  ['all', 'All'],
  ['weekly', 'Weekly'],
  ['biweekly', 'Bi-weekly'],
  ['monthly', 'Monthly'],
  ['quarterly', 'Quarterly'],
  ['yearly', 'Yearly'],
];

const LABELS = Object.fromEntries(FILTERS) as Record<Filter, string>;

// The patterns drawn at first and added each time the list's end comes near the view.
const PART = 50;

function PatternRow(props: { pattern: SubscriptionPattern; currency: string }) {
  const { pattern, currency } = props;
  return (
    <li class="pattern-row">
      <div>
        <p class="pattern-name">
          {pattern.description}
          {pattern.linkedRecurringId !== null && <span class="tab-badge">Recurring</span>}
        </p>
        <p class="tab-detail">
          <span class={`frequency is-${pattern.frequency}`}>{LABELS[pattern.frequency]}</span>
          {` ${pattern.count} charges in 6 months`}
        </p>
        <p class="tab-detail">
          {`First: ${pattern.firstSeen} · Last: ${pattern.lastSeen} · `}
          {`Avg every ${pattern.averageDays} days`}
        </p>
      </div>
      <div class="pattern-costs figures">
        <span>{formatMoney(pattern.monthlyCost, currency)}/mo</span>
        <span class="tab-detail">{formatMoney(pattern.annualCost, currency)}/yr</span>
      </div>
    </li>
  );
}

export function DetectedPatterns(props: { overview: SubscriptionOverview; currency: string }) {
  const { overview, currency } = props;
  const [filter, setFilter] = useState<Filter>('all');
  const [drawn, setDrawn] = useState(PART);
  const shown = overview.patterns.filter((p) => filter === 'all' || p.frequency === filter);
  function choose(chosen: Filter) {
    setFilter(chosen);
    setDrawn(PART);
  }
  return (
    <section class="detected-patterns" aria-label="Detected subscriptions">
      <div class="tab-figures">
        <p>
          <span class="section-label">Monthly Cost</span>
          <span class="figures">{formatMoney(overview.totalMonthly, currency)}</span>
        </p>
        <p>
          <span class="section-label">Annual Cost</span>
          <span class="figures">{formatMoney(overview.totalAnnual, currency)}</span>
        </p>
        <p>
          <span class="section-label">Subscriptions</span>
          <span class="figures">{overview.patterns.length}</span>
        </p>
      </div>
      <SegmentSwitch label="Frequency" options={FILTERS} chosen={filter} onChoose={choose} />
      <ul class="tab-list">
        {shown.slice(0, drawn).map((pattern) => (
          <PatternRow
            key={`${pattern.normalizedDesc}|${pattern.amount}`}
            pattern={pattern}
            currency={currency}
          />
        ))}
        {drawn < shown.length && <MoreWhenNear key={drawn} onNear={() => setDrawn(drawn + PART)} />}
      </ul>
    </section>
  );
}
