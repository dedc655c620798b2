// One budget: its category with the pin mark and card badge, the buttons that move, pin, edit
// and delete it, this month's spending against the limit, the meter and the last six months.
import { Icon, type IconName } from '../../components/icons';
import { formatMoney } from '../../lib/money';
import type { BudgetRow, MonthColumn } from '../../api/planningTypes';
import { MonthHistory } from './MonthHistory';

export interface BudgetActions {
  onMove: (budget: BudgetRow, direction: -1 | 1) => void;
  onPin: (budget: BudgetRow) => void;
  onEdit: (budget: BudgetRow) => void;
  onDelete: (budget: BudgetRow) => void;
}

function CardButton(props: {
  label: string;
  icon: IconName;
  disabled?: boolean;
  pressed?: boolean;
  onPress: () => void;
}) {
  return (
    <button
      type="button"
      class="icon-button small"
      title={props.label}
      aria-label={props.label}
      aria-pressed={props.pressed}
      disabled={props.disabled}
      onClick={props.onPress}
    >
      <Icon name={props.icon} size={16} />
    </button>
  );
}

export function BudgetCard(
  props: {
    budget: BudgetRow;
    months: MonthColumn[];
    currency: string;
    // A move or pin is being written: the buttons that write wait for its answer.
    busy: boolean;
  } & BudgetActions,
) {
  const { budget, currency } = props;
  return (
    <article class="budget-card surface" aria-label={budget.category}>
      <header class="budget-card-head">
        <div class="budget-title">
          <h2 class="budget-category">
            {budget.pinned && (
              <span class="pin-mark" title="Pinned">
                <Icon name="star" size={14} />
              </span>
            )}
            <span class="budget-name" title={budget.category}>
              {budget.category}
            </span>
          </h2>
          {budget.card && (
            <span class="card-badge" title={`Scoped to ${budget.card.name}`}>
              <span class="color-dot" style={{ '--dot': budget.card.color }} />
              <span class="card-badge-name">{budget.card.name}</span>
            </span>
          )}
        </div>
        <div class="budget-buttons">
          <CardButton
            label="Move up"
            icon="arrowUp"
            disabled={!budget.canMoveUp || props.busy}
            onPress={() => props.onMove(budget, -1)}
          />
          <CardButton
            label="Move down"
            icon="arrowDown"
            disabled={!budget.canMoveDown || props.busy}
            onPress={() => props.onMove(budget, 1)}
          />
          <CardButton
            label={budget.pinned ? 'Unpin' : 'Pin to top'}
            icon="star"
            pressed={budget.pinned}
            disabled={props.busy}
            onPress={() => props.onPin(budget)}
          />
          <CardButton label="Edit" icon="pencil" onPress={() => props.onEdit(budget)} />
          <CardButton label="Delete" icon="trash" onPress={() => props.onDelete(budget)} />
        </div>
      </header>
      <p class="budget-spending figures">
        <span class={budget.state ? `spent is-${budget.state}` : 'spent'}>
          {formatMoney(budget.spent, currency)}
        </span>
        <span class="budget-limit"> / {formatMoney(budget.monthly_limit, currency)}</span>
      </p>
      <div class="budget-meter" role="presentation">
        <div
          class={budget.state ? `budget-meter-fill is-${budget.state}` : 'budget-meter-fill'}
          style={{ width: `${budget.pct}%` }}
        />
      </div>
      <MonthHistory sparkline={budget.sparkline} months={props.months} />
    </article>
  );
}
