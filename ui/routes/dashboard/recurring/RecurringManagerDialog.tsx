// "Recurring": the dashboard's manager of recurring items, in its list view or the edit view of
// one item, with the delete confirmation above it. Every action that changes an item reloads
// the manager's list (and with it the rail's badge) and the dashboard; a refused one changes
// nothing and says why in an error toast.
import { useState } from 'preact/hooks';
import { ConfirmDialog, type ConfirmLook } from '../../../components/ConfirmDialog';
import { Modal } from '../../../components/Modal';
import type { RecurringOverview, RecurringRow } from '../../../api/planningTypes';
import {
  confirmRecurringNow,
  deleteRecurring,
  setRecurringActive,
  skipRecurring,
} from '../../../api/recurring';
import { couldNotDelete, useSaving } from '../../../lib/saving';
import { showToast } from '../../../lib/toast';
import type { InCurrency } from '../../../api/settings';
import type { PageRead } from '../../../lib/usePageRead';
import { RecurringEditView } from './RecurringEditView';
import { RecurringList } from './RecurringList';
import '../../../components/panels.css';
import '../../../dialogs/planning/planningDialogs.css';
import './recurringManager.css';
import type { AccountWithBalance } from '../../../api/ledgerTypes';

// Where the manager opens: its list, or the edit view of one item.
export type ManagerView = { view: 'list' } | { view: 'edit'; id: number };

const CONFIRM_LOOK: ConfirmLook = {
  panel: 'delete-confirm',
  actions: 'dialog-actions',
  cancel: 'dash-secondary',
  confirm: 'dash-danger',
};

export function RecurringManagerDialog(props: {
  view: ManagerView;
  recurring: PageRead<InCurrency<RecurringOverview>, null>;
  cards: AccountWithBalance[];
  categories: string[];
  // The dashboard's reload, after every change.
  onChanged: () => void;
  onView: (view: ManagerView) => void;
  onClose: () => void;
}) {
  const { recurring } = props;
  const acting = useSaving();
  const [deleting, setDeleting] = useState<RecurringRow | null>(null);

  async function reload() {
    props.onChanged();
    await recurring.reload();
  }

  // One action at a time: "Log now" and "Skip" stay disabled until the reloaded list is shown,
  // so a double click posts once. A refusal reloads too: the item may have moved on meanwhile.
  function act(write: () => Promise<unknown>, toast?: string) {
    acting.run(async () => {
      try {
        await write();
      } finally {
        await reload();
      }
      if (toast) showToast(toast);
    });
  }

  async function confirmDelete(item: RecurringRow) {
    try {
      await deleteRecurring(item);
    } catch (refusal) {
      // Gone or changed in another window: show the items as they now are.
      setDeleting(null);
      couldNotDelete(refusal);
      await reload();
      return;
    }
    setDeleting(null);
    await reload();
    showToast('Recurring item deleted');
  }

  const { view } = props;
  const edited =
    view.view === 'edit'
      ? recurring.loaded?.figures.items.find((item) => item.id === view.id)
      : undefined;
  return (
    <>
      <Modal
        class="recurring-manager"
        dimLabel="Close"
        labelledBy="manager-title"
        onClose={props.onClose}
      >
        {edited ? (
          <RecurringEditView
            key={edited.id}
            item={edited}
            categories={props.categories}
            cards={props.cards}
            onBack={() => props.onView({ view: 'list' })}
            onSaved={() => {
              props.onView({ view: 'list' });
              reload();
              showToast('Recurring item updated');
            }}
          />
        ) : (
          <RecurringList
            overview={recurring.loaded?.figures ?? null}
            failure={recurring.loaded ? null : recurring.failure}
            currency={recurring.loaded?.currency ?? 'ZAR'}
            busy={acting.saving}
            onClose={props.onClose}
            onToggle={(item) => act(() => setRecurringActive(item, !item.active))}
            onLog={(item) => act(() => confirmRecurringNow(item), 'Logged')}
            onSkip={(item) => act(() => skipRecurring(item), 'Skipped to next cycle')}
            onEdit={(item) => props.onView({ view: 'edit', id: item.id })}
            onDelete={setDeleting}
          />
        )}
      </Modal>
      {deleting && (
        <ConfirmDialog
          title="Delete recurring item?"
          text={
            `This will stop "${deleting.description}" from recurring. ` +
            'Past logged transactions are not affected.'
          }
          confirmLabel="Delete"
          look={CONFIRM_LOOK}
          onConfirm={() => confirmDelete(deleting)}
          onClose={() => setDeleting(null)}
        />
      )}
    </>
  );
}
