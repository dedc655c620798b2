// The Debts tab: what is owed on the cards below zero, the month's minimum and each debt card's
// utilization of its credit limit and minimum payment.
import { Link } from '../../components/Link';
import { Meter } from '../../components/Meter';
import type { DebtList } from '../../api/dashboardTypes';
import { formatMoney } from '../../lib/money';
import { TabEmpty, TabFooter } from './tabParts';
import { formatPercent } from '../../lib/numbers';

export function DebtsList(props: {
  debts: DebtList;
  totalOwed: number;
  monthlyMinimum: number;
  rows: number;
  currency: string;
}) {
  const { debts, currency } = props;
  const manager = (
    <Link href="/debts" class="tab-action">
      Open Debt Manager
    </Link>
  );
  if (debts.total === 0)
    return (
      <TabEmpty
        title="No outstanding debts"
        hint="Debts are cards with a negative balance. Pay them off and watch them disappear."
      >
        {manager}
      </TabEmpty>
    );
  return (
    <>
      <div class="tab-figures two">
        <p>
          <span class="tab-detail">Total Owed</span>
          <span class="figures is-negative">{formatMoney(props.totalOwed, currency)}</span>
        </p>
        <p>
          <span class="tab-detail">Monthly Minimum</span>
          <span class="figures">{formatMoney(props.monthlyMinimum, currency)}</span>
        </p>
      </div>
      <ul class="dash-list">
        {debts.rows.slice(0, props.rows).map((debt) => (
          <li key={debt.id} class="dash-row debt-row" data-id={debt.id}>
            <div class="row-main">
              <div class="row-head">
                <span class="tab-dot" style={{ background: debt.color || '#888' }} />
                <span class="row-title">{debt.name}</span>
                <span class="row-side figures">{formatMoney(debt.owed, currency)}</span>
              </div>
              {debt.utilization !== null && (
                <div class={`utilization level-${debt.level ?? 'normal'}`}>
                  <span class="row-sub">
                    utilization <strong>{`${formatPercent(debt.utilization)}`}</strong>
                  </span>
                  <Meter
                    percent={debt.utilization}
                    level={debt.level ?? 'normal'}
                    label={`${debt.name} utilization`}
                  />
                </div>
              )}
              {debt.min_payment_amount !== null && debt.min_payment_amount > 0 && (
                <span class="row-sub">
                  {`Min payment: ${formatMoney(debt.min_payment_amount, currency)} ` +
                    (debt.min_payment_due_date ? `· due ${debt.min_payment_due_date}` : '')}
                </span>
              )}
            </div>
          </li>
        ))}
      </ul>
      <TabFooter>{manager}</TabFooter>
    </>
  );
}
