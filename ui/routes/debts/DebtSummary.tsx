// The summary box: what is owed, the monthly outflow, the balance-weighted rate, when the chosen
// plan ends and what it costs; or the empty text when no card is in debt.
import { formatMoney } from '../../lib/money';
import { formatPercent } from '../../lib/numbers';
import { chosenPlan, strategyLabel } from './plan';
import type { DebtPlan } from '../../api/debts';

function Figure(props: { label: string; value: string; note: string }) {
  return (
    <div class="plan-cell">
      <span class="plan-cell-label">{props.label}</span>
      <span class="plan-figure">{props.value}</span>
      {props.note && <span class="plan-subline">{props.note}</span>}
    </div>
  );
}

export function DebtSummary(props: { plan: DebtPlan }) {
  const { plan } = props;
  if (plan.debts.length === 0) {
    return (
      <section class="plan-panel surface" aria-label="Summary">
        <p class="plan-empty">No debts found. Debts are accounts with a negative balance.</p>
      </section>
    );
  }
  const money = (amount: number) => formatMoney(amount, plan.currency);
  const chosen = chosenPlan(plan);
  const extra = plan.extra > 0 ? ` + ${money(plan.extra)} extra` : '';
  return (
    <section class="plan-panel surface debts-summary" aria-label="Summary">
      <Figure label="Total Owed" value={money(plan.totalOwed)} note="" />
      <Figure
        label="Monthly Outflow"
        value={money(plan.monthlyOutflow)}
        note={`${money(plan.totalMinimums)} min${extra}`}
      />
      <Figure label="Avg Rate" value={formatPercent(plan.averageRate, 1)} note="weighted" />
      <Figure label="Debt-Free In" value={chosen.duration} note={strategyLabel(plan)} />
      <Figure
        label="Interest Cost"
        value={money(chosen.totalInterest)}
        note={`${money(chosen.totalPaid)} total paid`}
      />
    </section>
  );
}
