// "Contributions by Tax Year": each year's total against that year's own table limit, latest
// first.
import { Meter } from '../../components/Meter';
import { formatMoney } from '../../lib/money';
import type { TfsaYearRow } from '../../api/tfsa';
import { formatPercent } from '../../lib/numbers';

function YearRow(props: { year: TfsaYearRow; currency: string }) {
  const { year, currency } = props;
  const limit = year.limit === null ? '--' : formatMoney(year.limit, currency);
  return (
    <li class="tfsa-year">
      <div class="tfsa-year-head">
        <span class={year.isCurrent ? 'primary-text' : undefined}>
          {year.key}
          {year.isCurrent && (
            <>
              {' '}
              <span class="plan-tag tfsa-current">Current</span>
            </>
          )}
        </span>
        <span class="plan-subline figures">
          {`${formatMoney(year.total, currency)} of ${limit}`}
        </span>
        <span class={`figures ${year.isOver ? 'negative' : ''}`}>{formatPercent(year.use)}</span>
      </div>
      <Meter percent={year.use} level={year.level} label={`${year.key} use`} />
    </li>
  );
}

export function YearBreakdown(props: { years: TfsaYearRow[]; currency: string }) {
  return (
    <section class="plan-panel surface" aria-labelledby="tfsa-years-title">
      <div class="plan-panel-head">
        <h2 id="tfsa-years-title">Contributions by Tax Year</h2>
      </div>
      <ul class="tfsa-years">
        {props.years.map((year) => (
          <YearRow key={year.key} year={year} currency={props.currency} />
        ))}
      </ul>
    </section>
  );
}
