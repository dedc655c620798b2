// The goals page (/goals): every savings goal with its progress, the goal dialog, the inline
// editor of a hand-kept amount and the delete confirmation. Every figure is the core's
// (plugin:goals|goals_overview); the page reads it again after each of its own changes.
// Opened as /goals?new=1 it shows the New Goal dialog at once.
import { useEffect, useState } from 'preact/hooks';
import { ConfirmDialog } from '../../components/ConfirmDialog';
import { PageGuide } from '../../components/GuideDialog';
import { LoadFailure } from '../../components/LoadFailure';
import { PLAN_CONFIRM_LOOK } from '../../components/PlanHeader';
import { GoalDialog } from '../../dialogs/goals/GoalDialog';
import { goalsOverview } from '../../api/goals';
import { closedAsStale, couldNotDelete } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { usePageRead } from '../../lib/usePageRead';
import { GoalCard } from './GoalCard';
import { GOALS_GUIDE, GOALS_GUIDE_TIP } from './goalsGuide';
import '../../components/panels.css';
import './goals.css';
import { type GoalRow, deleteSavingsGoal } from '../../api/goals';

// The dialog's goal: none for a new one.
type Editing = { goal: GoalRow | null };

const asksForNewGoal = () => new URLSearchParams(window.location.search).get('new') === '1';

export function GoalsPage() {
  const { loaded: overview, failure, reload } = usePageRead(goalsOverview, undefined, 'the goals');
  const [editing, setEditing] = useState<Editing | null>(() =>
    asksForNewGoal() ? { goal: null } : null,
  );
  const [amountEditor, setAmountEditor] = useState<number | null>(null);
  const [deleting, setDeleting] = useState<GoalRow | null>(null);
  // A goal gone from the list (deleted in another window) takes its confirmation with it.
  useEffect(() => {
    if (deleting && overview && !overview.goals.some((goal) => goal.id === deleting.id))
      setDeleting(null);
  }, [overview, deleting]);

  async function remove(goal: GoalRow) {
    try {
      await deleteSavingsGoal(goal);
    } catch (refusal) {
      // Gone or changed in another window: the question closes and the goals are read again.
      if (!closedAsStale(refusal, () => setDeleting(null), couldNotDelete)) couldNotDelete(refusal);
      return;
    }
    setDeleting(null);
    await reload();
    showToast('Goal deleted');
  }

  const newGoal = () => setEditing({ goal: null });
  return (
    <div class="plan-page goals-page">
      <header class="plan-header">
        <div>
          <p class="section-label">Targets &amp; Progress</p>
          <h1 class="display-heading">Goals</h1>
        </div>
        <div class="plan-header-side">
          <button type="button" class="action-button primary" onClick={newGoal}>
            New Goal
          </button>
        </div>
      </header>
      {!overview ? (
        failure ? (
          <LoadFailure text={failure} />
        ) : (
          <p class="plan-empty">Loading...</p>
        )
      ) : overview.goals.length === 0 ? (
        <section class="plan-panel surface goals-empty">
          <p class="goals-empty-title">No savings goals yet.</p>
          <p class="plan-note">
            Set a target - an emergency fund, a deposit, a trip - and either link it to a dedicated
            account so progress tracks automatically, or log it manually as you go.
          </p>
          <button type="button" class="action-button primary" onClick={newGoal}>
            Create your first goal
          </button>
        </section>
      ) : (
        <div class="goals-grid">
          {overview.goals.map((goal) => (
            <GoalCard
              key={goal.id}
              goal={goal}
              currency={overview.currency}
              editingAmount={amountEditor === goal.id}
              onEditAmount={(open) => setAmountEditor(open ? goal.id : null)}
              onAmountSaved={() => reload()}
              onEdit={() => setEditing({ goal })}
              onDelete={() => setDeleting(goal)}
            />
          ))}
        </div>
      )}
      {editing && (
        <GoalDialog
          layout="page"
          goal={editing.goal}
          cards={overview?.cards ?? []}
          onSaved={() => reload()}
          onClose={() => setEditing(null)}
        />
      )}
      {deleting && (
        <ConfirmDialog
          title="Delete this goal?"
          text={
            `This will remove "${deleting.name}". If it was linked to an account, the account ` +
            "itself isn't affected. This can't be undone."
          }
          confirmLabel="Delete"
          look={PLAN_CONFIRM_LOOK}
          onConfirm={() => remove(deleting)}
          onClose={() => setDeleting(null)}
        />
      )}
      <PageGuide title="Page Guide" sections={GOALS_GUIDE} tip={GOALS_GUIDE_TIP} />
    </div>
  );
}
