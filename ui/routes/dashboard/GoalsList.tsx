// The Goals tab: the goals in their order with their progress, the pin, edit and delete
// buttons, the inline editor of a hand-kept amount and the drag handle.
import { useState } from 'preact/hooks';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import { AmountEditor } from '../goals/AmountEditor';
import { CardBadge, PinButton, PinMark, RowButton, TabEmpty, TabFooter, ViewAll } from './tabParts';
import { DragRow } from './DragRow';
import { useDragOrder } from './useDragOrder';
import type { GoalRow } from '../../api/goals';

export interface GoalActions {
  onNew: () => void;
  // A pin or move is being written.
  busy: boolean;
  onPin: (goal: GoalRow) => void;
  onEdit: (goal: GoalRow) => void;
  onDelete: (goal: GoalRow) => void;
  onMove: (id: number, toId: number) => void;
  onAmountSaved: () => Promise<void>;
}

function Progress(props: { goal: GoalRow; currency: string; onOpen: () => void }) {
  const { goal, currency } = props;
  if (goal.reached) return <span class="row-side goal-reached">Reached</span>;
  const linked = goal.link === 'card';
  return (
    <button
      type="button"
      class="row-side figures goal-amount"
      disabled={linked}
      title={linked ? 'Linked to an account - tracked automatically' : 'Click to update progress'}
      onClick={props.onOpen}
    >
      {`${formatSignedMoney(goal.current, currency)} / ` +
        formatMoney(goal.target_amount, currency)}
    </button>
  );
}

export function GoalsList(
  props: GoalActions & { goals: GoalRow[]; rows: number; currency: string },
) {
  const { goals } = props;
  const order = useDragOrder(props.onMove);
  const [editing, setEditing] = useState<number | null>(null);
  if (goals.length === 0)
    return (
      <TabEmpty title="No goals yet">
        <button type="button" class="tab-action" onClick={props.onNew}>
          Create your first goal
        </button>
      </TabEmpty>
    );
  return (
    <>
      <ul class="dash-list">
        {goals.slice(0, props.rows).map((goal) => (
          <DragRow key={goal.id} id={goal.id} class="goal-row" order={order}>
            <div class="row-head">
              <PinMark pinned={goal.pinned} />
              <span class="row-title">{goal.name}</span>
              {goal.link === 'card' && goal.cardName && (
                <CardBadge
                  card={{ id: goal.account_id ?? 0, name: goal.cardName, color: goal.cardColor ?? '#888' }}
                  title="Tracking"
                />
              )}
              <span class="row-buttons">
                <PinButton pinned={goal.pinned} busy={props.busy} onPin={() => props.onPin(goal)} />
                <RowButton label="Edit" icon="pencil" onClick={() => props.onEdit(goal)} />
                <RowButton label="Delete" icon="trash" onClick={() => props.onDelete(goal)} />
              </span>
              {editing !== goal.id && (
                <Progress goal={goal} currency={props.currency} onOpen={() => setEditing(goal.id)} />
              )}
            </div>
            {editing === goal.id && (
              <AmountEditor
                goal={goal}
                onClose={() => setEditing(null)}
                onSaved={props.onAmountSaved}
              />
            )}
            <div class="goal-progress" aria-hidden="true">
              <div
                class={goal.reached ? 'is-reached' : undefined}
                style={{ width: `${Math.min(Math.max(goal.progress, 0), 100)}%` }}
              />
            </div>
          </DragRow>
        ))}
      </ul>
      <TabFooter note={`${goals.length} total`}>
        <ViewAll href="/goals" />
      </TabFooter>
    </>
  );
}
