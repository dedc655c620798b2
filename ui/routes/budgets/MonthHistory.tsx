// "Last 6 months": a category's spending as a sparkline over the six month labels. The points
// are the core's, drawn in the box they were computed for.
import type { MonthColumn } from '../../api/planningTypes';

export function MonthHistory(props: { sparkline: string; months: MonthColumn[] }) {
  return (
    <div class="month-history">
      <p class="month-history-label">Last 6 months</p>
      <svg class="sparkline" width="120" height="24" viewBox="0 0 120 24" aria-hidden="true">
        <polyline points={props.sparkline} />
      </svg>
      <div class="month-labels" aria-hidden="true">
        {props.months.map((month) => (
          <span key={month.key}>{month.label}</span>
        ))}
      </div>
    </div>
  );
}
