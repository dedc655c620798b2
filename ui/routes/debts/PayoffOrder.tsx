// "Payoff Order": the debts in the order the chosen plan clears them, each with when it is paid
// off.
import { formatMoney } from '../../lib/money';
import { formatNumber } from '../../lib/numbers';
import { chosenPlan } from './plan';
import type { DebtPlan } from '../../api/debts';

export function PayoffOrder(props: { plan: DebtPlan }) {
  const { plan } = props;
  const chosen = chosenPlan(plan);
  return (
    <section class="plan-panel surface" aria-labelledby="debts-order">
      <div class="plan-panel-head">
        <h2 id="debts-order">Payoff Order</h2>
      </div>
      <ol class="debts-order">
        {chosen.order.map((id, index) => {
          const debt = plan.debts.find((candidate) => candidate.id === id);
          if (!debt) return null;
          return (
            <li key={id}>
              <span class="debts-position">{index + 1}</span>
              <span class="debts-order-name">
                <span>{debt.name}</span>
                <span class="plan-subline">
                  {`${formatMoney(debt.balance, plan.currency)} · ` +
                    `${formatNumber(debt.rate, 0, 4)}%`}
                </span>
              </span>
              <span class="debts-paid-off">{chosen.paidOffDuration[String(id)] ?? ''}</span>
            </li>
          );
        })}
      </ol>
    </section>
  );
}
