// The balance projected over each of the finance library's horizons, without contributions,
// and what it gains on the balance of today.
import { projectGrowth, projectionPeriods } from '../../../api/calculators';
import { formatMoneyChange, formatSignedMoney } from '../../../lib/money';
import { useLatest } from '../../../lib/useLatest';

export interface Growth {
  balance: number;
  rate: number;
  mode: string;
  frequency: string;
}

async function project(growth: Growth) {
  const periods = await projectionPeriods();
  const values = await Promise.all(
    periods.map((period) =>
      projectGrowth(growth.balance, growth.rate, period.years, growth.mode, growth.frequency),
    ),
  );
  return periods.map((period, index) => ({ label: period.label, value: values[index] }));
}

export function ProjectionRows(props: { growth: Growth; currency: string }) {
  const { growth, currency } = props;
  const rows = useLatest(
    () => project(growth),
    [growth.balance, growth.rate, growth.mode, growth.frequency],
  );
  return (
    <ul class="projection-rows">
      {(rows ?? []).map((row) => {
        // A card in debt grows its debt: the balance and the change keep their sign.
        const change =
          row.value === null ? null : formatMoneyChange(row.value - growth.balance, currency);
        return (
          <li key={row.label}>
            <span>{row.label}</span>
            <span class="figures">
              {row.value === null ? '--' : formatSignedMoney(row.value, currency)}
            </span>
            <span class={`figures ${change?.startsWith('-') ? 'negative' : 'positive'}`}>
              {change ?? ''}
            </span>
          </li>
        );
      })}
    </ul>
  );
}
