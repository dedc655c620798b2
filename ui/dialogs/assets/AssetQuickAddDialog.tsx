// `AssetQuickAddDialog`: the dashboard's "New Asset", the editor's fields, checks and writes
// for a new asset only, without the recurring link, the tick box of a known value just before
// the notes, and a failed write told by an error toast as well.
import { showToast } from '../../lib/toast';
import { AssetDialog } from './AssetDialog';
import type { AssetDialogLook } from './sectionProps';
import { newAssetFields } from './assetForm';
import type { LinkChoice } from '../form/formParts';

const QUICK_ADD_LOOK: AssetDialogLook = {
  unknownValue: 'Unknown — update later',
  areaLabel: 'Area (m²)',
  maintenancePlaceholder: 'e.g. Oil change',
  knownTickLate: true,
  offersRecurring: false,
};

export function AssetQuickAddDialog(props: {
  today: string;
  cards: readonly LinkChoice[];
  onSaved: () => void;
  onClose: () => void;
}) {
  return (
    <AssetDialog
      shown={null}
      initial={newAssetFields(props.today)}
      look={QUICK_ADD_LOOK}
      cards={props.cards}
      recurring={[]}
      onFailed={(message) => showToast(`Failed to add asset: ${message}`, 'error')}
      onSaved={props.onSaved}
      onClose={props.onClose}
    />
  );
}
