// A tile's purpose row: the purpose (or "No purpose set") with Edit/Set purpose and Clear, or
// its editor: the picker with Save and Cancel.
import { PurposeSelect } from './PurposeSelect';
import type { CardTile } from '../../api/accountsPage';
import type { AccountPurpose } from '../../api/referenceLists';
import { InlineForm } from '../../components/InlineForm';

export interface PurposeEditing {
  value: string;
  onChange: (value: string) => void;
  onSave: () => void;
  onCancel: () => void;
}

export function PurposeRow(props: {
  tile: CardTile;
  purposes: readonly AccountPurpose[];
  editing: PurposeEditing | null;
  busy: boolean;
  onOpen: () => void;
  onClear: () => void;
}) {
  const { card, purposeLabel } = props.tile;
  const { editing } = props;
  if (editing) {
    return (
      <InlineForm class="tile-row tile-editor" onCancel={editing.onCancel}>
        <PurposeSelect
          value={editing.value}
          purposes={props.purposes}
          stored={card.purpose}
          label={`Purpose of ${card.name}`}
          onChange={editing.onChange}
        />
        <button
          type="button"
          class="small-button primary"
          data-submit
          disabled={props.busy}
          onClick={editing.onSave}
        >
          Save
        </button>
        <button type="button" class="small-button" onClick={editing.onCancel}>
          Cancel
        </button>
      </InlineForm>
    );
  }
  return (
    <div class="tile-row">
      <button type="button" class="row-text" onClick={props.onOpen}>
        {purposeLabel ? `Purpose: ${purposeLabel}` : 'No purpose set'}
      </button>
      <button type="button" class="small-button" onClick={props.onOpen}>
        {purposeLabel ? 'Edit' : 'Set purpose'}
      </button>
      {purposeLabel && (
        <button
          type="button"
          class="small-button"
          disabled={props.busy}
          onClick={props.onClear}
        >
          Clear
        </button>
      )}
    </div>
  );
}
