// When the chosen plan ends and what it costs, with what it saves against the other strategy.
import { formatMoney } from '../../lib/money';
import { Gain } from './Gain';
import { chosenPlan, interestGain, monthsGain } from './plan';
import type { DebtPlan } from '../../api/debts';

export function PlanComparison(props: { plan: DebtPlan }) {
  const { plan } = props;
  const chosen = chosenPlan(plan);
  return (
    <section class="plan-panel surface plan-cells" aria-label="Chosen plan">
      <div class="plan-cell">
        <span class="plan-cell-label">Debt-Free In</span>
        <span class="plan-figure">{chosen.duration}</span>
        <Gain gain={monthsGain(plan.monthsSaved)} />
      </div>
      <div class="plan-cell">
        <span class="plan-cell-label">Total Interest</span>
        <span class="plan-figure">{formatMoney(chosen.totalInterest, plan.currency)}</span>
        <Gain gain={interestGain(plan.interestSaved, 'Saves', plan.currency)} />
      </div>
    </section>
  );
}
