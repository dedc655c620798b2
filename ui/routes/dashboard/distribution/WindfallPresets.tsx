// The windfall's saved splits: the preset select with its delete button, and the name block
// that "Save as Preset" opens. Choosing a preset replaces the rows by its allocations on cards
// that still exist.
import { useState } from 'preact/hooks';
import { Icon } from '../../../components/icons';
import { useFocusOnOpen } from '../../../components/useFocusOnOpen';
import {
  deleteWindfallPreset,
  listWindfallPresets,
  saveWindfallPreset,
} from '../../../api/distribution';
import { refusalText } from '../../../lib/refusal';
import { couldNotDelete, useWriteGuard } from '../../../lib/saving';
import { showToast } from '../../../lib/toast';
import type { DistributionRow, WindfallPreset } from '../../../api/distributionTypes';
import type { AccountWithBalance } from '../../../api/ledgerTypes';
import { enterDoes } from '../../../components/enterSubmits';

export function presetRows(preset: WindfallPreset, cards: AccountWithBalance[]): DistributionRow[] {
  return preset.allocations
    .filter((allocation) => cards.some((card) => card.id === allocation.accountId))
    .map((allocation) => ({
      accountId: allocation.accountId,
      mode: 'percent',
      value: String(allocation.percent),
    }));
}

export function PresetSelect(props: {
  presets: WindfallPreset[];
  selectedId: number | null;
  onChoose: (preset: WindfallPreset | null) => void;
  onDeleted: (presets: WindfallPreset[]) => void;
}) {
  const none = props.presets.length === 0;
  const selected = props.presets.find((preset) => preset.id === props.selectedId);
  const deleting = useWriteGuard();
  // The preset as the select shows it: one changed or deleted meanwhile is refused, and the
  // dialog reads its presets again.
  const remove = () =>
    deleting.run(async () => {
      if (!selected) return;
      try {
        await deleteWindfallPreset(selected);
        props.onDeleted(await listWindfallPresets());
      } catch (refusal) {
        couldNotDelete(refusal);
        return;
      }
      showToast('Preset deleted');
    });
  return (
    <div class="preset-select">
      <select
        class="dash-field"
        aria-label="Preset"
        title={
          none
            ? 'No presets saved yet - set up a split below and use Save as Preset'
            : 'Saved allocation templates'
        }
        value={props.selectedId === null ? '' : String(props.selectedId)}
        onChange={(event) => {
          const id = Number(event.currentTarget.value);
          props.onChoose(props.presets.find((preset) => preset.id === id) ?? null);
        }}
      >
        <option value="">Select preset...</option>
        {props.presets.map((preset) => (
          <option key={preset.id} value={String(preset.id)}>
            {preset.name}
          </option>
        ))}
      </select>
      <button
        type="button"
        class="icon-button small"
        aria-label="Delete preset"
        title={props.selectedId === null ? 'Select a preset to delete it' : 'Delete this preset'}
        disabled={props.selectedId === null || deleting.busy}
        onClick={remove}
      >
        <Icon name="trash" size={15} />
      </button>
    </div>
  );
}

// The open name block; `onSaved` gets the presets as read again.
export function PresetNameBlock(props: {
  amount: string;
  rows: DistributionRow[];
  onSaved: (presets: WindfallPreset[]) => void;
  onMessage: (message: string) => void;
  onCancel: () => void;
}) {
  const [name, setName] = useState('');
  const field = useFocusOnOpen<HTMLInputElement>();
  const saving = useWriteGuard();

  const save = () =>
    saving.run(async () => {
      if (name.trim() === '') return;
      let checkMessage: string | null;
      try {
        checkMessage = await saveWindfallPreset(name, props.amount, props.rows);
        if (checkMessage === null) props.onSaved(await listWindfallPresets());
      } catch (refusal) {
        props.onMessage(`Couldn't save: ${refusalText(refusal)}`);
        showToast('Failed to save preset', 'error');
        return;
      }
      if (checkMessage) showToast(checkMessage, 'error');
      else showToast('Preset saved');
    });

  return (
    <div class="preset-name">
      <input
        type="text"
        class="dash-field"
        placeholder="Preset name (e.g. Bonus split)"
        aria-label="Preset name"
        ref={field}
        value={name}
        onInput={(event) => setName(event.currentTarget.value)}
        onKeyDown={enterDoes(save)}
      />
      <button
        type="button"
        class="dash-primary"
        disabled={name.trim() === '' || saving.busy}
        onClick={save}
      >
        Save
      </button>
      <button type="button" class="dash-secondary" onClick={props.onCancel}>
        Cancel
      </button>
    </div>
  );
}
