// "Configured Recurring": the active recurring items in due order, income and expenses alike,
// with the monthly total of the expense items the core worked out.
import { formatMoney } from '../../lib/money';
import type { RecurringTransaction } from '../../api/planningTypes';

const PER: Record<string, string> = { weekly: '/wk', yearly: '/yr' };

function ItemRow(props: { item: RecurringTransaction; currency: string }) {
  const { item } = props;
  const sign = item.type === 'income' ? '+' : '-';
  return (
    <li class="recurring-row">
      <div>
        <p class="recurring-name">
          {item.description}
          {item.is_bill && <span class="tab-badge">Bill</span>}
          {item.auto_confirm && <span class="tab-badge">Auto</span>}
        </p>
        <p class="tab-detail">
          {`${item.frequency} · Next: ${item.next_due_date} `}
          {item.provider && `· ${item.provider}`}
        </p>
      </div>
      <span class={`figures ${item.type === 'income' ? 'is-positive' : 'is-negative'}`}>
        {sign}
        {formatMoney(item.amount, props.currency)}
        {PER[item.frequency] ?? '/mo'}
      </span>
    </li>
  );
}

export function ConfiguredRecurring(props: {
  items: RecurringTransaction[];
  monthlyTotal: number;
  currency: string;
}) {
  return (
    <section class="configured-recurring" aria-labelledby="configured-recurring-heading">
      <h3 id="configured-recurring-heading" class="section-label">
        Configured Recurring ({props.items.length})
      </h3>
      <ul class="tab-list">
        {props.items.map((item) => (
          <ItemRow key={item.id} item={item} currency={props.currency} />
        ))}
      </ul>
      <p class="recurring-total">
        <span>Total configured monthly</span>
        <span class="figures">{formatMoney(props.monthlyTotal, props.currency)}/mo</span>
      </p>
    </section>
  );
}
