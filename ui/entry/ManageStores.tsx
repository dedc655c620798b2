// "Manage Stores": the user's own stores. Removing one lets the open income/expense form go of
// it; transactions keep their store text.
import { ManageListDialog } from '../components/ManageListDialog';
import { showToast } from '../lib/toast';
import type { EntryListsState } from './useEntryLists';

export function ManageStores(props: {
  lists: EntryListsState;
  onRemoved: (store: string) => void;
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
        if (!(await props.lists.removeStore(store))) return;
        props.onRemoved(store);
        showToast('Store removed');
      }}
      onClose={props.onClose}
    />
  );
}
