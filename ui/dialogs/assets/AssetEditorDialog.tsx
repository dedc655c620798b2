// `AssetEditorDialog`: the assets page's dialog for a new asset ("New Asset") or an edited one
// ("Edit Asset", every field filled from the asset; a card or recurring item that is gone reads
// as no link).
import { AssetDialog } from './AssetDialog';
import type { AssetDialogLook } from './sectionProps';
import { assetFieldsOf, newAssetFields } from './assetForm';
import type { LinkChoice } from '../form/formParts';
import type { Asset } from '../../api/assetTypes';
import type { RecurringTransaction } from '../../api/planningTypes';

const EDITOR_LOOK: AssetDialogLook = {
  unknownValue: 'Unknown - update later',
  areaLabel: 'Area (m2)',
  maintenancePlaceholder: 'e.g. Oil change + brake pads',
  knownTickLate: false,
  offersRecurring: true,
};

export function AssetEditorDialog(props: {
  asset: Asset | null;
  today: string;
  cards: readonly LinkChoice[];
  recurring: RecurringTransaction[];
  onSaved: () => void;
  onClose: () => void;
}) {
  const { asset, cards, recurring } = props;
  const initial = asset
    ? assetFieldsOf(asset, {
        cardIds: cards.map((card) => card.id),
        recurringIds: recurring.map((item) => item.id),
      })
    : newAssetFields(props.today);
  return (
    <AssetDialog
      shown={asset}
      initial={initial}
      look={EDITOR_LOOK}
      cards={cards}
      recurring={recurring}
      onSaved={props.onSaved}
      onClose={props.onClose}
    />
  );
}
