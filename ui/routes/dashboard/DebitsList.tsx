// The Debits tab: the month's debit-order total, the active orders by their next date from today
// and the note when every order is paused.
import { Link } from '../../components/Link';
import { formatShortDate } from '../../lib/days';
import type { DebitList } from '../../api/dashboardTypes';
import { formatMoney } from '../../lib/money';
import { TabEmpty, TabFooter, ViewAll } from './tabParts';

export function DebitsList(props: {
  debits: DebitList;
  monthlyDebits: number;
  activeOrders: number;
  rows: number;
  currency: string;
}) {
  const { debits, currency } = props;
  if (debits.total === 0)
    return (
      <TabEmpty
        title="No debit orders yet"
        hint="Track automatic monthly deductions like insurance, subscriptions, and gym contracts."
      >
        <Link href="/debit-orders" class="tab-action">
          Add your first debit order
        </Link>
      </TabEmpty>
    );
  return (
    <>
      <div class="tab-figures two">
        <p>
          <span class="tab-detail">Monthly Debits</span>
          <span class="figures">{formatMoney(props.monthlyDebits, currency)}</span>
        </p>
        <p>
          <span class="tab-detail">Active Orders</span>
          <span class={props.activeOrders === 0 ? 'figures is-dim' : 'figures'}>
            {props.activeOrders}
          </span>
        </p>
      </div>
      {debits.rows.length === 0 ? (
        <p class="tab-note">All debit orders are paused - nothing is scheduled to go out.</p>
      ) : (
        <ul class="dash-list">
          {debits.rows.slice(0, props.rows).map((order) => (
            <li key={order.id} class="dash-row debit-row">
              <div class="row-main">
                <span class="row-title">{order.name}</span>
                <span class="row-sub">
                  {`${formatShortDate(order.nextDebitDate)} · ${order.dayLabel}` +
                    (order.card ? ` · ${order.card.name}` : '')}
                </span>
              </div>
              <span class="row-side figures is-negative">
                {`-${formatMoney(Math.abs(order.amount), currency)}`}
              </span>
            </li>
          ))}
        </ul>
      )}
      <TabFooter note={`${debits.total} total`}>
        <ViewAll href="/debit-orders" />
      </TabFooter>
    </>
  );
}
