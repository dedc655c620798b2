// The table of debit orders in the core's order, one of them expanded with its details and the
// "Mark debited today" button.
import { Icon } from '../../components/icons';
import { formatMoney } from '../../lib/money';
import type { DebitOrderRow } from '../../api/planningTypes';

export interface DebitTableActions {
  onExpand: (order: DebitOrderRow) => void;
  onEdit: (order: DebitOrderRow) => void;
  onDelete: (order: DebitOrderRow) => void;
  onMark: (order: DebitOrderRow) => void;
}

function StatusBadge(props: { order: DebitOrderRow }) {
  const { status } = props.order;
  return (
    <span class={`status-badge is-${status.kind}`}>
      {status.kind === 'debited' ? (
        <>
          <Icon name="check" size={12} />
          Debited
        </>
      ) : (
        status.text
      )}
    </span>
  );
}

function Details(props: { order: DebitOrderRow; marking: boolean; onMark: () => void }) {
  const { order } = props;
  const items: [string, string][] = [
    ['Payee', order.payee ?? '—'],
    ['Card', order.card?.name ?? 'Unlinked'],
    ['Category', order.category ?? '—'],
    ['Debit Day', `${order.dayLabel} of each month`],
    ['Next Debit', order.nextDebitDate],
    ['Last Debited', order.last_debited ?? 'Never recorded'],
  ];
  return (
    <tr class="debit-details">
      <td colSpan={8}>
        <dl class="debit-detail-list">
          {items.map(([label, value]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{value}</dd>
            </div>
          ))}
        </dl>
        {order.is_active && (
          <button
            type="button"
            class="small-button"
            title="Record that this month's debit already went out"
            disabled={props.marking}
            onClick={props.onMark}
          >
            Mark debited today
          </button>
        )}
        {order.notes && (
          <p class="debit-notes">
            <span>Notes</span>
            {order.notes}
          </p>
        )}
      </td>
    </tr>
  );
}

function OrderRow(
  props: {
    order: DebitOrderRow;
    currency: string;
    expanded: boolean;
    marking: boolean;
  } & DebitTableActions,
) {
  const { order } = props;
  const sub = [order.payee, order.category].filter(Boolean).join(' | ');
  return (
    <>
      <tr class={order.is_active ? 'debit-row' : 'debit-row is-paused'}>
        <td>
          <button
            type="button"
            class="icon-button small"
            aria-label="Expand details"
            aria-expanded={props.expanded}
            onClick={() => props.onExpand(order)}
          >
            <Icon name={props.expanded ? 'arrowDown' : 'chevronRight'} size={16} />
          </button>
        </td>
        <td class="debit-name-cell">
          <p class="debit-name" title={order.name}>
            {order.name}
          </p>
          {sub && <p class="debit-sub">{sub}</p>}
        </td>
        <td>
          {order.card ? (
            <span class="debit-card">
              <span class="color-dot" style={{ '--dot': order.card.color }} />
              <span class="debit-card-name" title={order.card.name}>
                {order.card.name}
              </span>
            </span>
          ) : (
            '—'
          )}
        </td>
        <td class={`figures ${order.is_active ? 'negative' : 'is-dim'}`}>
          -{formatMoney(order.amount, props.currency)}
        </td>
        <td>{order.dayLabel}</td>
        <td>
          <StatusBadge order={order} />
        </td>
        <td>
          <button type="button" class="small-button" onClick={() => props.onEdit(order)}>
            Edit
          </button>
        </td>
        <td>
          <button type="button" class="small-button" onClick={() => props.onDelete(order)}>
            Delete
          </button>
        </td>
      </tr>
      {props.expanded && (
        <Details order={order} marking={props.marking} onMark={() => props.onMark(order)} />
      )}
    </>
  );
}

export function DebitOrderTable(
  props: {
    orders: DebitOrderRow[];
    currency: string;
    expandedId: number | null;
    marking: boolean;
  } & DebitTableActions,
) {
  return (
    <table class="plan-table debit-table">
      <thead>
        <tr>
          <th aria-label="Expand" />
          <th>Name</th>
          <th>Card</th>
          <th>Amount</th>
          <th>Day</th>
          <th>Status</th>
          <th aria-label="Edit" />
          <th aria-label="Delete" />
        </tr>
      </thead>
      <tbody>
        {props.orders.map((order) => (
          <OrderRow
            key={order.id}
            order={order}
            currency={props.currency}
            onExpand={props.onExpand}
            onEdit={props.onEdit}
            onDelete={props.onDelete}
            onMark={props.onMark}
            expanded={props.expandedId === order.id}
            marking={props.marking}
          />
        ))}
      </tbody>
    </table>
  );
}
