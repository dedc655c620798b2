// What every section of the asset dialogs' fields takes: the fields, the change that sets some of
// them, and the wording of the dialog that shows them.
import type { AssetFields } from '../../api/assets';

export interface AssetDialogLook {
  unknownValue: string;
  areaLabel: string;
  maintenancePlaceholder: string;
  // The tick box of a known value after the maintenance note instead of under the value.
  knownTickLate: boolean;
  offersRecurring: boolean;
}

export type AssetPatch = (change: Partial<AssetFields>) => void;

export interface SectionProps {
  fields: AssetFields;
  patch: AssetPatch;
  look: AssetDialogLook;
}
