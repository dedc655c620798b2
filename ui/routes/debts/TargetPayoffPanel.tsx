// "Target Payoff": the extra a month that clears every debt within each horizon; "Now" when the
// minimums already do.
import { formatMoney } from '../../lib/money';
import type { DebtPlan } from '../../api/debts';

export function TargetPayoffPanel(props: { plan: DebtPlan }) {
  const { plan } = props;
  return (
    <section class="plan-panel surface" aria-labelledby="debts-targets">
      <div class="plan-panel-head">
        <h2 id="debts-targets">Target Payoff</h2>
      </div>
      <div class="debts-targets">
        {plan.targets.map((target) => (
          <div class="debts-target" key={target.months}>
            <span class="plan-cell-label">{target.label}</span>
            {target.extraNeeded === 0 ? (
              <span class="plan-figure small positive">Now</span>
            ) : (
              <span class="plan-figure small">
                {`+${formatMoney(target.extraNeeded, plan.currency)}`}
              </span>
            )}
          </div>
        ))}
      </div>
    </section>
  );
}
