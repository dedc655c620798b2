// What the list tabs' buttons do: the pins and drags of budgets and goals, "Log now" and "Skip to
// next cycle" of a due bill, and the dialogs the rows open. A failed write says "Couldn't save:
// <message>" and leaves the list as it was; a successful one reloads what it changed.
import type { DashboardBudgetRow, RecentRow } from '../../api/dashboardTypes';
import { goalsOverview, moveSavingsGoal } from '../../api/goals';
import { listTransferLegs } from '../../api/ledger';
import { confirmRecurringNow, skipRecurring } from '../../api/recurring';
import { refusalText } from '../../lib/refusal';
import { useChanging, useSaving } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import type { PageRead } from '../../lib/usePageRead';
import type { DeleteTarget } from './DeleteConfirmDialog';
import type { ListActions } from './DashboardLists';
import type { ManagerView } from './recurring/RecurringManagerDialog';
import { moveBudget, setBudgetPinned } from '../../api/budgets';
import { type GoalRow, type GoalsOverview, setGoalPinned } from '../../api/goals';
import type { Transaction } from '../../api/ledgerTypes';

export const readGoals = () => goalsOverview();

export function useListActions(props: {
  load: () => Promise<void>;
  goals: PageRead<GoalsOverview, null>;
  onEditEntry: (row: Transaction) => void;
  onEditTransfer: (row: Transaction, legs: Transaction[]) => void;
  onAllocate: (row: RecentRow) => void;
  onDelete: (target: DeleteTarget) => void;
  onEditBudget: (budget: DashboardBudgetRow) => void;
  onGoal: (goal: GoalRow | null) => void;
  onManager: (view: ManagerView) => void;
  onNewAsset: () => void;
}): ListActions {
  const acting = useSaving();
  const reloadGoals = () => props.goals.reload();
  // A goal as the list shows it, for a write that acts on it.
  const shownGoal = (id: number) => props.goals.loaded?.goals.find((goal) => goal.id === id);

  // A write, then the reload of what it changed.
  const changing = useChanging();
  const change = (write: () => Promise<unknown>, reload: () => Promise<void>) =>
    changing.run(write, reload);

  // A transfer opens with both legs of its pair, read from the core: the partner leg may not
  // be among the rows shown.
  async function editRow(row: RecentRow) {
    if (row.type !== 'transfer') return props.onEditEntry(row);
    try {
      const pair = row.transfer_pair_id;
      props.onEditTransfer(row, pair === null ? [row] : await listTransferLegs(pair));
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  // A refusal reloads too: the bill may have been logged or skipped in another window.
  function bill(write: () => Promise<void>, toast: string) {
    acting.run(async () => {
      try {
        await write();
      } finally {
        await props.load();
      }
      showToast(toast);
    });
  }

  return {
    recent: {
      onEdit: editRow,
      onAllocate: props.onAllocate,
      onDelete: (row) =>
        props.onDelete({
          kind: 'transaction',
          id: row.id,
          version: row.version,
          label: row.description,
        }),
    },
    budgets: {
      busy: changing.busy,
      onPin: (budget) => change(() => setBudgetPinned(budget, !budget.pinned), props.load),
      onEdit: props.onEditBudget,
      onDelete: (budget) =>
        props.onDelete({
          kind: 'budget',
          id: budget.id,
          version: budget.version,
          label: budget.category,
        }),
      onMove: (id, toId, direction) => change(() => moveBudget(id, toId, direction), props.load),
    },
    goals: {
      busy: changing.busy,
      onNew: () => props.onGoal(null),
      onPin: (goal) => change(() => setGoalPinned(goal, !goal.pinned), reloadGoals),
      onEdit: props.onGoal,
      onDelete: (goal) =>
        props.onDelete({ kind: 'goal', id: goal.id, version: goal.version, label: goal.name }),
      onMove: (id, toId) => {
        const goal = shownGoal(id);
        if (goal) change(() => moveSavingsGoal(goal, toId), reloadGoals);
      },
      onAmountSaved: reloadGoals,
    },
    bills: {
      busy: acting.saving,
      onLog: (item) => bill(() => confirmRecurringNow(item), 'Logged'),
      onSkip: (item) => bill(() => skipRecurring(item), 'Skipped to next cycle'),
      onEdit: (item) => props.onManager({ view: 'edit', id: item.id }),
      onManage: () => props.onManager({ view: 'list' }),
    },
    onNewAsset: props.onNewAsset,
  };
}
