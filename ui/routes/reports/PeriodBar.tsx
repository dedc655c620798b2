// The period buttons, and while "Custom" is chosen its two date fields.
import type { ReportPeriod } from '../../api/reports';

const PERIODS: readonly (readonly [ReportPeriod, string])[] = [
  ['today', 'Today'],
  ['week', 'This Week'],
  ['2weeks', 'Last 14 Days'],
  ['this-month', 'This Month'],
  ['3mo', 'Last 3 Months'],
  ['6mo', 'Last 6 Months'],
  ['this-year', 'This Year'],
  ['custom', 'Custom'],
];

export function PeriodBar(props: {
  period: ReportPeriod;
  customStart: string;
  customEnd: string;
  onPeriod: (period: ReportPeriod) => void;
  onCustomStart: (date: string) => void;
  onCustomEnd: (date: string) => void;
}) {
  return (
    <div class="report-periods" role="group" aria-label="Period">
      {PERIODS.map(([id, label]) => (
        <button
          key={id}
          type="button"
          class={props.period === id ? 'report-period is-chosen' : 'report-period'}
          aria-pressed={props.period === id}
          onClick={() => props.onPeriod(id)}
        >
          {label}
        </button>
      ))}
      {props.period === 'custom' && (
        <span class="report-custom">
          <input
            type="date"
            class="field-control report-date"
            aria-label="Custom start"
            value={props.customStart}
            onInput={(event) => props.onCustomStart(event.currentTarget.value)}
          />
          <span>to</span>
          <input
            type="date"
            class="field-control report-date"
            aria-label="Custom end"
            value={props.customEnd}
            onInput={(event) => props.onCustomEnd(event.currentTarget.value)}
          />
        </span>
      )}
    </div>
  );
}
