// The recurring manager's list view: every item, active or paused, with its due label, its
// switch, and, while it waits for the user, "Log now" and "Skip to next cycle".
import { CloseButton } from '../../../components/CloseButton';
import { Toggle } from '../../../components/Toggle';
import { formatMoney } from '../../../lib/money';
import type { RecurringOverview, RecurringRow } from '../../../api/planningTypes';

export interface RecurringListActions {
  onToggle: (item: RecurringRow) => void;
  onLog: (item: RecurringRow) => void;
  onSkip: (item: RecurringRow) => void;
  onEdit: (item: RecurringRow) => void;
  onDelete: (item: RecurringRow) => void;
}

function detailLine(item: RecurringRow): string {
  const provider = item.provider ? `${item.provider} · ` : '';
  const until = item.end_date ? ` · until ${item.end_date}` : '';
  return `${provider}${item.category ?? 'Other'} · ${item.frequency}${until}`;
}

function ItemRow(
  props: { item: RecurringRow; currency: string; busy: boolean } & RecurringListActions,
) {
  const { item } = props;
  const income = item.type === 'income';
  return (
    <li class={item.active ? 'manager-row' : 'manager-row is-paused'}>
      <div class="manager-main">
        <p class="manager-title">
          <span class="manager-name" title={item.description}>
            {item.title}
          </span>
          {item.is_bill && <span class="manager-badge">Bill</span>}
        </p>
        <p class="manager-detail">{detailLine(item)}</p>
        <p class={item.due ? 'manager-due is-due' : 'manager-due'}>
          {item.active ? item.dueLabel : 'Paused'}
        </p>
      </div>
      <div class="manager-side">
        <span class={`figures ${income ? 'is-positive' : 'is-negative'}`}>
          {income ? '+' : '-'}
          {formatMoney(item.amount, props.currency)}
        </span>
        <Toggle
          label={item.active ? 'Active' : 'Paused'}
          on={item.active}
          onToggle={() => props.onToggle(item)}
        />
        <div class="manager-buttons">
          {item.due && (
            <>
              <button
                type="button"
                class="dash-primary small"
                disabled={props.busy}
                onClick={() => props.onLog(item)}
              >
                Log now
              </button>
              <button
                type="button"
                class="dash-secondary small"
                aria-label="Skip"
                disabled={props.busy}
                onClick={() => props.onSkip(item)}
              >
                Skip to next cycle
              </button>
            </>
          )}
          <button type="button" class="dash-secondary small" onClick={() => props.onEdit(item)}>
            Edit
          </button>
          <button type="button" class="dash-secondary small" onClick={() => props.onDelete(item)}>
            Delete
          </button>
        </div>
      </div>
    </li>
  );
}

export function RecurringList(
  props: {
    overview: RecurringOverview | null;
    failure: string | null;
    currency: string;
    busy: boolean;
    onClose: () => void;
  } & RecurringListActions,
) {
  const { overview } = props;
  return (
    <div class="manager-view">
      <header class="manager-head">
        <h2 id="manager-title">Recurring</h2>
        <CloseButton onClose={props.onClose} />
      </header>
      {props.failure && <p class="host-message">{props.failure}</p>}
      {overview && overview.items.length === 0 && (
        <p class="manager-empty">
          No recurring transactions yet. Add one from the Income or Expense modal - "Make this
          recurring".
        </p>
      )}
      {overview && overview.items.length > 0 && (
        <ul class="manager-list">
          {overview.items.map((item) => (
            <ItemRow
              key={item.id}
              item={item}
              currency={props.currency}
              busy={props.busy}
              onToggle={props.onToggle}
              onLog={props.onLog}
              onSkip={props.onSkip}
              onEdit={props.onEdit}
              onDelete={props.onDelete}
            />
          ))}
        </ul>
      )}
    </div>
  );
}
