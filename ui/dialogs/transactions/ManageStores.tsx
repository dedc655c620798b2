// "Manage Stores": the user's own stores. Transactions keep their store text; the income/expense
// form, which opens afresh each time, offers only the stores that remain.
import { ManageListDialog } from '../../components/ManageListDialog';
import { showToast } from '../../lib/toast';
import type { EntryListsState } from './useEntryLists';

export function ManageStores(props: {
  lists: EntryListsState;
  onClose: () => void;
}) {
  return (
    <ManageListDialog
      title="Manage Stores"
      icon="store"
      placeholder="New store name"
      emptyText="No stores yet"
      entries={props.lists.lists.customStores}
      onAdd={props.lists.addStore}
      onRemove={async (store) => {
        if (await props.lists.removeStore(store)) showToast('Store removed');
      }}
      onClose={props.onClose}
    />
  );
}
