// The confirmation before the dashboard deletes a transaction, a budget, a card or a goal.
// Deleting a card takes its transactions, budgets, recurring items and debit orders with it,
// and a transfer leg takes its partner; the files attached to deleted transactions go too.
import { ConfirmDialog, type ConfirmLook } from '../../components/ConfirmDialog';
import { remove } from '../../api/fs';
import { deleteAccountCascade, deleteTransaction } from '../../api/ledger';
import { couldNotDelete } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { deleteBudget } from '../../api/budgets';
import { deleteSavingsGoal } from '../../api/goals';
import type { Shown } from '../../api/answers';

// The record as its row showed it, which its deletion compares.
export interface DeleteTarget extends Shown {
  kind: 'transaction' | 'budget' | 'account' | 'goal';
  label: string;
}

const shown = ({ id, version }: DeleteTarget): Shown => ({ id, version });

// Each kind's deletion; it answers the stored files that went with the rows.
const DELETIONS: Record<DeleteTarget['kind'], (target: DeleteTarget) => Promise<string[]>> = {
  transaction: async (target) => (await deleteTransaction(shown(target))).deletedFilePaths,
  budget: async (target) => {
    await deleteBudget(shown(target));
    return [];
  },
  account: (target) => deleteAccountCascade(shown(target)),
  goal: async (target) => {
    await deleteSavingsGoal(shown(target));
    return [];
  },
};

const CASCADE_TEXT: Partial<Record<DeleteTarget['kind'], string>> = {
  account:
    'All transactions on this card, and any budget or recurring item scoped only to it, will be ' +
    'deleted too. Goals linked to it will switch to manual tracking instead of being deleted. ',
};

const CONFIRM_LOOK: ConfirmLook = {
  panel: 'delete-confirm',
  actions: 'dialog-actions',
  cancel: 'dash-secondary',
  confirm: 'dash-danger',
};

async function removeFiles(paths: string[]) {
  const results = await Promise.allSettled(paths.map((path) => remove(path)));
  for (const result of results)
    if (result.status === 'rejected')
      showToast(`Couldn't remove an attached file: ${String(result.reason)}`, 'error');
}

export function DeleteConfirmDialog(props: {
  target: DeleteTarget;
  onClose: () => void;
  onDeleted: () => void;
}) {
  const { kind, label } = props.target;

  async function confirm() {
    let files: string[];
    try {
      files = await DELETIONS[kind](props.target);
    } catch (refusal) {
      props.onClose();
      couldNotDelete(refusal);
      // What was to be deleted may be gone or changed in another window: reload all the same.
      props.onDeleted();
      return;
    }
    props.onClose();
    props.onDeleted();
    showToast(`${kind[0].toUpperCase()}${kind.slice(1)} deleted`);
    await removeFiles(files);
  }

  return (
    <ConfirmDialog
      title={`Delete ${kind}?`}
      text={
        `This will permanently remove "${label}". ` +
        `${CASCADE_TEXT[kind] ?? ''}This can't be undone.`
      }
      confirmLabel="Delete"
      look={CONFIRM_LOOK}
      onConfirm={confirm}
      onClose={props.onClose}
    />
  );
}
