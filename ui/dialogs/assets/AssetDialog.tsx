// The one asset dialog behind `AssetEditorDialog` (the assets page) and `AssetQuickAddDialog`
// (the dashboard): its fields live here, so typing renders the dialog alone. The core checks
// and writes; a failed check shows its message under the fields, a failed write "Couldn't save:
// <message>", and the dialog stays open with what the user typed, unless the asset, or a card or
// recurring item it links, is gone or was changed meanwhile (useFormSave).
import { useState } from 'preact/hooks';
import { saveAsset, type AssetFields } from '../../api/assets';
import { showToast } from '../../lib/toast';
import { AssetFieldSections } from './AssetFieldSections';
import type { AssetDialogLook } from './sectionProps';
import type { LinkChoice } from '../form/formParts';
import { FormDialog } from '../form/FormDialog';
import { useFormSave } from '../form/useFormSave';
import type { RecurringTransaction } from '../../api/planningTypes';
import type { Shown } from '../../api/answers';

export interface AssetDialogProps {
  // The edited asset as its page showed it, or null for a new one.
  shown: Shown | null;
  initial: AssetFields;
  look: AssetDialogLook;
  cards: readonly LinkChoice[];
  recurring: RecurringTransaction[];
  // Told of a failed write besides the message in the dialog (the quick add's toast).
  onFailed?: (message: string) => void;
  onSaved: () => void;
  onClose: () => void;
}

export function AssetDialog(props: AssetDialogProps) {
  const [fields, setFields] = useState(props.initial);
  const form = useFormSave(props.onClose, props.onFailed);
  const editing = props.shown !== null;

  const save = () =>
    form.run(
      () => saveAsset(props.shown, fields),
      () => {
        showToast(editing ? 'Asset updated' : 'Asset added');
        props.onSaved();
      },
    );

  return (
    <FormDialog
      titleId="asset-dialog-title"
      title={editing ? 'Edit Asset' : 'New Asset'}
      icon="assets"
      dimLabel="Close asset dialog"
      saveLabel={editing ? 'Save Changes' : 'Add Asset'}
      form={form}
      onSave={save}
      onClose={props.onClose}
    >
      <AssetFieldSections
        fields={fields}
        patch={(change) => setFields((current) => ({ ...current, ...change }))}
        look={props.look}
        cards={props.cards}
        recurring={props.recurring}
      />
    </FormDialog>
  );
}
