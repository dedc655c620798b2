// The "Financial Ratios" box: this month's savings rate, expense ratio and debt ratio of the
// segment, each with its state colour from the core and its caption.
import type { DashboardRatio, DashboardRatios } from '../../api/dashboardTypes';
import { formatPercent } from '../../lib/numbers';

function shown(ratio: DashboardRatio): string {
  return ratio.value === null ? '—' : `${formatPercent(ratio.value)}`;
}

function Ratio(props: { label: string; ratio: DashboardRatio; caption: string }) {
  return (
    <div class="ratio" role="group" aria-label={props.label}>
      <span class="ratio-label">{props.label}</span>
      <span class={`ratio-value figures state-${props.ratio.state}`}>{shown(props.ratio)}</span>
      <span class="ratio-caption">{props.caption}</span>
    </div>
  );
}

export function FinancialRatios(props: {
  ratios: DashboardRatios;
  monthIncome: number;
  creditPayments: number;
}) {
  const { ratios } = props;
  return (
    <section class="ratios-box surface" aria-labelledby="ratios-heading">
      <header class="ratios-head">
        <h2 id="ratios-heading">Financial Ratios</h2>
        <span class="ratios-subtitle">
          {props.monthIncome === 0 ? 'No income logged this month' : 'This month · all cards'}
        </span>
      </header>
      <div class="ratios-row">
        <Ratio
          label="Savings Rate"
          ratio={ratios.savingsRate}
          caption="Share of income you keep · 20%+ is a good target"
        />
        <Ratio
          label="Expense / Income"
          ratio={ratios.expenseIncome}
          caption="Share of income spent · over 100% is overspending"
        />
        <Ratio
          label="Debt / Income"
          ratio={ratios.debtIncome}
          caption={
            props.creditPayments > 0
              ? 'Monthly debt payments ÷ income · under 36% is healthy'
              : 'Set a monthly payment on a credit card to see this'
          }
        />
      </div>
    </section>
  );
}
