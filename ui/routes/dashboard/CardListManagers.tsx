// Manage Card Types and Manage Purposes: the user's own entries of the two lists.
import { ManageListDialog } from '../../components/ManageListDialog';
import type { CardListsState } from './useCardLists';

export type CardListManager = 'types' | 'purposes';

export function CardListManagers(props: {
  open: CardListManager | null;
  lists: CardListsState;
  onClose: () => void;
}) {
  const { lists } = props;
  if (props.open === 'types')
    return (
      <ManageListDialog
        title="Manage Card Types"
        icon="tag"
        placeholder="New type name"
        entries={lists.lists.accountTypes.custom}
        onAdd={lists.addType}
        onRemove={lists.removeType}
        onClose={props.onClose}
      />
    );
  if (props.open === 'purposes')
    return (
      <ManageListDialog
        title="Manage Purposes"
        icon="list"
        placeholder="New purpose name"
        entries={lists.lists.purposes.custom}
        onAdd={lists.addPurpose}
        onRemove={lists.removePurpose}
        onClose={props.onClose}
      />
    );
  return null;
}
