// The confirmation before the dashboard deletes something. Deleting a card takes its
// transactions, budgets, recurring items and debit orders with it, and the files attached to
// those transactions.
import { useState } from 'preact/hooks';
import { remove } from '../../lib/fs';
import { deleteAccountCascade } from '../../lib/ledger';
import { showToast } from '../../lib/toast';

export interface DeleteTarget {
  kind: 'account';
  id: number;
  label: string;
}

// Each kind's deletion; it answers the stored files that went with the rows.
const DELETIONS: Record<DeleteTarget['kind'], (id: number) => Promise<string[]>> = {
  account: deleteAccountCascade,
};

const CASCADE_TEXT: Partial<Record<DeleteTarget['kind'], string>> = {
  account:
    'All transactions on this card, and any budget or recurring item scoped only to it, will be ' +
    'deleted too. Goals linked to it will switch to manual tracking instead of being deleted. ',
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
  const { kind, id, label } = props.target;
  const [deleting, setDeleting] = useState(false);

  async function confirm() {
    setDeleting(true);
    let files: string[];
    try {
      files = await DELETIONS[kind](id);
    } catch (refusal) {
      props.onClose();
      showToast(`Couldn't delete: ${String(refusal)}`, 'error');
      return;
    }
    props.onClose();
    props.onDeleted();
    showToast(`${kind[0].toUpperCase()}${kind.slice(1)} deleted`);
    await removeFiles(files);
  }

  return (
    <div class="dialog-host">
      <button type="button" class="dialog-dim" aria-label="Cancel" onClick={props.onClose} />
      <section
        class="dialog-panel delete-confirm"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="delete-title"
      >
        <h2 id="delete-title">{`Delete ${kind}?`}</h2>
        <p>
          {`This will permanently remove "${label}". `}
          {CASCADE_TEXT[kind]}
          {"This can't be undone."}
        </p>
        <div class="dialog-actions">
          <button type="button" class="dash-secondary" onClick={props.onClose}>
            Cancel
          </button>
          <button type="button" class="dash-danger" disabled={deleting} onClick={confirm}>
            Delete
          </button>
        </div>
      </section>
    </div>
  );
}
