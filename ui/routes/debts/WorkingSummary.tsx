// What the enabled working events do: when the plan then ends and what it costs, against the
// chosen plan.
import { formatMoney } from '../../lib/money';
import { Gain } from './Gain';
import { interestGain, monthsGain } from './plan';
import type { DebtPlan, WorkingPlanFigures } from '../../api/debts';

export function WorkingSummary(props: { plan: DebtPlan; working: WorkingPlanFigures }) {
  const { plan, working } = props;
  return (
    <p class="debts-working">
      <span class="debts-working-label">Working:</span>
      <span>{working.duration}</span>
      <Gain gain={monthsGain(working.monthsSaved)} />
      <span aria-hidden="true">·</span>
      <span>{formatMoney(working.totalInterest, plan.currency)}</span>
      <Gain gain={interestGain(working.interestSaved, 'saves', plan.currency)} />
    </p>
  );
}
