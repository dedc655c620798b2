// The Budgets tab: the budgets for all cards and those of the selected card passing the search,
// in budget order, with this month's spending and its meter, the pin, edit and delete buttons
// and the drag handle.
import { Meter } from '../../components/Meter';
import type { BudgetList, BudgetMeter, DashboardBudgetRow } from '../../api/dashboardTypes';
import { formatMoney } from '../../lib/money';
import { CardBadge, PinButton, PinMark, RowButton, TabEmpty, TabFooter, ViewAll } from './tabParts';
import { DragRow } from './DragRow';
import { useDragOrder } from './useDragOrder';
import type { MeterLevel } from '../../api/accountsPage';

export interface BudgetActions {
  // A pin or move is being written.
  busy: boolean;
  onPin: (budget: DashboardBudgetRow) => void;
  onEdit: (budget: DashboardBudgetRow) => void;
  onDelete: (budget: DashboardBudgetRow) => void;
  // `direction`: where `toId` stood as the list showed them (-1 above, 1 below).
  onMove: (id: number, toId: number, direction: -1 | 1) => void;
}

const LEVELS: Record<'over' | 'near', MeterLevel> = { over: 'over', near: 'warning' };

function level(meter: BudgetMeter): MeterLevel {
  return meter.state ? LEVELS[meter.state] : 'normal';
}

export function BudgetsList(
  props: BudgetActions & { budgets: BudgetList; rows: number; search: string; currency: string },
) {
  const { budgets, currency } = props;
  const order = useDragOrder((id, toId) => {
    const at = (wanted: number) => budgets.rows.findIndex((budget) => budget.id === wanted);
    props.onMove(id, toId, at(toId) < at(id) ? -1 : 1);
  });
  if (budgets.rows.length === 0)
    return (
      <TabEmpty
        title={
          budgets.anyBudgets ? `No budgets match "${props.search}"` : 'No budgets configured'
        }
      />
    );
  return (
    <>
      <ul class="dash-list">
        {budgets.rows.slice(0, props.rows).map((budget) => (
          <DragRow key={budget.id} id={budget.id} class="budget-row" order={order}>
            <div class="row-head">
              <PinMark pinned={budget.pinned} />
              <span class="row-title">{budget.category}</span>
              {budget.card && <CardBadge card={budget.card} title="Scoped to" />}
              <span class="row-buttons">
                <PinButton
                  pinned={budget.pinned}
                  busy={props.busy}
                  onPin={() => props.onPin(budget)}
                />
                <RowButton label="Edit" icon="pencil" onClick={() => props.onEdit(budget)} />
                <RowButton label="Delete" icon="trash" onClick={() => props.onDelete(budget)} />
              </span>
              <span class={`row-side figures level-${level(budget.meter)}`}>
                {`${formatMoney(budget.spent, currency)} / ${formatMoney(budget.monthly_limit, currency)}`}
              </span>
            </div>
            <Meter percent={budget.meter.pct} level={level(budget.meter)} label={budget.category} />
            {budget.allCardsSpent !== null && budget.allCardsMeter && (
              <div class="all-cards-line">
                <span class="row-sub">
                  {`All cards: ${formatMoney(budget.allCardsSpent, currency)} / ${formatMoney(budget.monthly_limit, currency)}`}
                </span>
                <div class="thin-meter" aria-hidden="true">
                  <div style={{ width: `${budget.allCardsMeter.pct}%` }} />
                </div>
              </div>
            )}
          </DragRow>
        ))}
      </ul>
      <TabFooter note={`${budgets.total} total`}>
        <ViewAll href="/budgets" />
      </TabFooter>
    </>
  );
}
