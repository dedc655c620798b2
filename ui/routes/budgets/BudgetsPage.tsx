// The budgets page (/budgets): every budget with this month's spending, its meter and the last
// six months, the categories spent in without a limit, and the budget dialog. Every figure and
// rule is the core's; each change reloads the page's one read.
import { useState } from 'preact/hooks';
import { ConfirmDialog } from '../../components/ConfirmDialog';
import { PageGuide } from '../../components/GuideDialog';
import { Modal } from '../../components/Modal';
import type { BudgetRow } from '../../api/planningTypes';
import { withCurrency } from '../../api/settings';
import { usePageRead } from '../../lib/usePageRead';
import { couldNotDelete, couldNotSave, useChanging } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { BudgetDialog } from '../../dialogs/planning/BudgetDialog';
import { LoadingOrFailure } from '../../dialogs/planning/LoadingOrFailure';
import { PLAN_CONFIRM_LOOK } from '../../dialogs/planning/planConfirmLook';
import { BudgetCard } from './BudgetCard';
import { BUDGETS_GUIDE, BUDGETS_TIP } from './budgetsGuide';
import { UnbudgetedSpending } from './UnbudgetedSpending';
import '../../components/panels.css';
import './budgets.css';
import {
  addCustomCategory,
  budgetsOverview,
  deleteBudget,
  moveBudget,
  setBudgetPinned,
} from '../../api/budgets';

const readPage = () => withCurrency(budgetsOverview);

// What the dialog opens on: a new budget (with a category filled in or not), or a budget.
type DialogState = { category: string } | { budget: BudgetRow } | null;

export function BudgetsPage() {
  const read = usePageRead(readPage, null, 'budgets');
  const [dialog, setDialog] = useState<DialogState>(null);
  const [deleting, setDeleting] = useState<BudgetRow | null>(null);
  const overview = read.loaded?.figures ?? null;
  const currency = read.loaded?.currency ?? 'ZAR';
  const changing = useChanging();
  // A change, then the reload the next press acts on.
  const change = (write: () => Promise<unknown>) => changing.run(write, read.reload);

  function move(budget: BudgetRow, direction: -1 | 1) {
    const list = overview?.budgets ?? [];
    const neighbour = list[list.indexOf(budget) + direction];
    if (neighbour) change(() => moveBudget(budget.id, neighbour.id, direction));
  }

  async function confirmDelete(budget: BudgetRow) {
    try {
      await deleteBudget(budget);
    } catch (refusal) {
      // Gone or changed in another window: show the budgets as they now are.
      setDeleting(null);
      couldNotDelete(refusal);
      await read.reload();
      return;
    }
    setDeleting(null);
    await read.reload();
    showToast('Budget deleted');
  }

  async function addCategory(name: string) {
    try {
      const chosen = await addCustomCategory(name);
      await read.reload();
      return chosen;
    } catch (refusal) {
      couldNotSave(refusal);
      return '';
    }
  }

  function body() {
    if (!overview) return <LoadingOrFailure failure={read.failure} />;
    if (overview.budgets.length === 0 && overview.unbudgeted.length === 0)
      return (
        <p class="plan-empty">
          No spending yet — budgets will appear here once you log some expenses.
        </p>
      );
    return (
      <>
        <div class="budget-grid">
          {overview.budgets.map((budget) => (
            <BudgetCard
              key={budget.id}
              budget={budget}
              months={overview.months}
              currency={currency}
              busy={changing.busy}
              onMove={move}
              onPin={(b) => change(() => setBudgetPinned(b, !b.pinned))}
              onEdit={(b) => setDialog({ budget: b })}
              onDelete={setDeleting}
            />
          ))}
        </div>
        {overview.unbudgeted.length > 0 && (
          <UnbudgetedSpending
            categories={overview.unbudgeted}
            months={overview.months}
            currency={currency}
            onSetLimit={(category) => setDialog({ category })}
          />
        )}
      </>
    );
  }

  return (
    <section class="plan-page">
      <header class="plan-header">
        <div>
          <p class="section-label">Spending Limits</p>
          <h1 class="display-heading">Budgets</h1>
        </div>
        <button type="button" class="action-button primary" onClick={() => setDialog({ category: '' })}>
          New Budget
        </button>
      </header>
      {body()}
      {dialog && overview && (
        <Modal
          class="budget-dialog"
          dimLabel="Close"
          labelledBy="budget-dialog-title"
          onClose={() => setDialog(null)}
        >
          <BudgetDialog
            copy="page"
            titleId="budget-dialog-title"
            editing={'budget' in dialog ? dialog.budget : null}
            category={'category' in dialog ? dialog.category : ''}
            cardId={null}
            categories={overview.categories}
            cards={overview.cards}
            addCategory={addCategory}
            onSaved={() => {
              setDialog(null);
              read.reload();
            }}
            onClose={() => setDialog(null)}
          />
        </Modal>
      )}
      {deleting && (
        <ConfirmDialog
          title="Delete budget?"
          text={
            `This will permanently remove the budget for "${deleting.category}". ` +
            "This can't be undone."
          }
          confirmLabel="Delete"
          look={PLAN_CONFIRM_LOOK}
          onConfirm={() => confirmDelete(deleting)}
          onClose={() => setDeleting(null)}
        />
      )}
      <PageGuide title="Page Guide" sections={BUDGETS_GUIDE} tip={BUDGETS_TIP} />
    </section>
  );
}
