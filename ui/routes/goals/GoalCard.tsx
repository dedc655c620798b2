// One goal: its name and priority, where its progress comes from, the amount against the
// target (a hand-kept amount opens the inline editor), the bar, and how it stands.
import { Icon } from '../../components/icons';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import { formatCount, formatPercent } from '../../lib/numbers';
import { possessive } from '../../lib/possessive';
import { AmountEditor } from './AmountEditor';
import type { GoalRow } from '../../api/goals';

const PRIORITY_BADGES: Record<number, { label: string; tint: string }> = {
  1: { label: 'High', tint: 'negative' },
  2: { label: 'Medium', tint: 'secondary' },
  3: { label: 'Low', tint: 'grey' },
};

function LinkLine(props: { goal: GoalRow }) {
  const { goal } = props;
  if (goal.link === 'card') {
    return (
      <p class="goal-link">
        <span class="color-dot" style={{ '--dot': goal.cardColor ?? undefined }} />
        {`Auto-linked to ${possessive(goal.cardName ?? '')} balance`}
      </p>
    );
  }
  if (goal.link === 'missing') {
    return <p class="goal-link negative">Linked account no longer exists</p>;
  }
  return <p class="goal-link">Tracked manually</p>;
}

// "Reached", else the days to the target date: overdue, due today or left.
function Standing(props: { goal: GoalRow }) {
  const { reached, daysLeft } = props.goal;
  if (reached) return <span class="goal-badge positive">Reached</span>;
  if (daysLeft === null) return null;
  if (daysLeft < 0)
    return <span class="goal-days negative">{`${formatCount(-daysLeft)}d overdue`}</span>;
  if (daysLeft === 0) return <span class="goal-days">Due today</span>;
  return <span class="goal-days">{`${formatCount(daysLeft)}d left`}</span>;
}

function Amount(props: { goal: GoalRow; currency: string; onOpen: () => void }) {
  const { goal, currency } = props;
  const figures = (
    <>
      <span class="goal-current">{formatSignedMoney(goal.current, currency)}</span>
      <span class="goal-target">{`/ ${formatMoney(goal.target_amount, currency)}`}</span>
    </>
  );
  if (goal.account_id !== null) {
    return (
      <div class="goal-amount" title="Linked to an account - tracked automatically">
        {figures}
      </div>
    );
  }
  return (
    <button
      type="button"
      class="goal-amount is-editable"
      title="Click to update progress"
      onClick={props.onOpen}
    >
      {figures}
      <span class="goal-tap">Tap to update</span>
    </button>
  );
}

export function GoalCard(props: {
  goal: GoalRow;
  currency: string;
  editingAmount: boolean;
  onEditAmount: (open: boolean) => void;
  onAmountSaved: () => Promise<void>;
  onEdit: () => void;
  onDelete: () => void;
}) {
  const { goal, currency } = props;
  const badge = goal.priority === null ? undefined : PRIORITY_BADGES[goal.priority];
  return (
    <article class="plan-panel surface goal-card" aria-label={goal.name}>
      <div class="goal-head">
        <div class="goal-title">
          <h2 class="goal-name">{goal.name}</h2>
          {badge && <span class={`goal-priority ${badge.tint}`}>{`${badge.label} priority`}</span>}
        </div>
        <div class="goal-card-actions">
          <button
            type="button"
            class="icon-button"
            aria-label="Edit goal"
            title="Edit"
            onClick={props.onEdit}
          >
            <Icon name="pencil" size={15} />
          </button>
          <button
            type="button"
            class="icon-button"
            aria-label="Delete goal"
            title="Delete"
            onClick={props.onDelete}
          >
            <Icon name="trash" size={15} />
          </button>
        </div>
      </div>
      <LinkLine goal={goal} />
      {props.editingAmount ? (
        <AmountEditor
          goal={goal}
          onClose={() => props.onEditAmount(false)}
          onSaved={props.onAmountSaved}
        />
      ) : (
        <Amount goal={goal} currency={currency} onOpen={() => props.onEditAmount(true)} />
      )}
      <div class="goal-bar" aria-hidden="true">
        <div
          class={`goal-bar-fill${goal.reached ? ' reached' : ''}`}
          style={{ width: `${Math.min(Math.max(goal.progress, 0), 100)}%` }}
        />
      </div>
      <div class="goal-foot">
        <span>{`${formatPercent(goal.progress)} of target`}</span>
        <Standing goal={goal} />
      </div>
    </article>
  );
}
