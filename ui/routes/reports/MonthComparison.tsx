// "This Month vs Last Month": each category's spending last month, this month and the change.
import { formatMoney } from '../../lib/money';
import { formatPercent } from '../../lib/numbers';
import type { MonthComparisonRow } from '../../api/reports';

// Rising spending reads in the negative colour, falling in the positive one.
function changeClass(row: MonthComparisonRow): string {
  if (row.change === null) return 'report-change is-new';
  if (row.this > row.last) return 'report-change is-up';
  return row.this < row.last ? 'report-change is-down' : 'report-change';
}

function changeText(row: MonthComparisonRow): string {
  if (row.change === null) return 'new';
  return `${row.this > row.last ? '+' : ''}${formatPercent(row.change)}`;
}

export function MonthComparison(props: { rows: MonthComparisonRow[]; currency: string }) {
  const { rows, currency } = props;
  if (rows.length === 0)
    return <p class="report-empty">No expense data yet for these two months.</p>;
  return (
    <ul class="report-months">
      {rows.map((row) => (
        <li key={row.category}>
          <span class="report-month-category">{row.category}</span>
          <span class="report-month-last figures">{`${formatMoney(row.last, currency)} →`}</span>
          <span class="report-month-this figures">{formatMoney(row.this, currency)}</span>
          <span class={`${changeClass(row)} figures`}>{changeText(row)}</span>
        </li>
      ))}
    </ul>
  );
}
