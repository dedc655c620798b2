// "Income Allocation": the saved presets that split an income over cards, each with "Edit" and
// "Delete", and "New Preset". The cards are read when the dialog opens, and with the presets
// again when a write was refused because the store moved on.
import { useEffect, useState } from 'preact/hooks';
import { DialogHeader, Modal } from '../../../components/Modal';
import { listAccounts } from '../../../api/ledger';
import { formatNumber } from '../../../lib/numbers';
import { refusalText } from '../../../lib/refusal';
import { couldNotDelete, useWriteGuard } from '../../../lib/saving';
import { isStaleRefusal, useReloadWhenStoreMoved } from '../../../lib/storeMoved';
import { showToast } from '../../../lib/toast';
import { AllocationPresetEditor } from './AllocationPresetEditor';
import './distribution.css';
import { deleteAllocationPreset, listAllocationPresets } from '../../../api/distribution';
import type { AllocationPreset } from '../../../api/distributionTypes';
import type { Account } from '../../../api/ledgerTypes';

// The editor is closed, open for a new preset (null), or open for one preset.
type Editing = { preset: AllocationPreset | null } | null;

function splitsText(preset: AllocationPreset, cards: Account[]): string {
  return preset.splits
    .map((split) => {
      const name = cards.find((card) => card.id === split.accountId)?.name ?? 'Removed card';
      return split.amount !== undefined
        ? `${name}: R${formatNumber(split.amount, 0, 2)}`
        : `${name}: ${formatNumber(split.percent ?? 0, 0, 2)}%`;
    })
    .join(' · ');
}

export function AllocationPresetsDialog(props: { onClose: () => void }) {
  const [cards, setCards] = useState<Account[]>([]);
  const [presets, setPresets] = useState<AllocationPreset[]>([]);
  const [editing, setEditing] = useState<Editing>(null);

  async function reload() {
    setPresets(await listAllocationPresets());
  }

  const readAll = () =>
    Promise.all([listAccounts(), listAllocationPresets()]).then(
      ([cardList, presetList]) => {
        setCards(cardList);
        setPresets(presetList);
      },
      (refusal) => showToast(refusalText(refusal), 'error'),
    );
  useEffect(() => {
    readAll();
  }, []);
  useReloadWhenStoreMoved(readAll);

  // "Delete" asks nothing, so a double click must not delete twice. The preset as listed: one
  // changed or deleted meanwhile is refused, the list read again and its editor closed.
  const deleting = useWriteGuard();
  const remove = (preset: AllocationPreset) =>
    deleting.run(async () => {
      const editorOnIt = editing?.preset?.id === preset.id;
      try {
        await deleteAllocationPreset(preset);
        await reload();
      } catch (refusal) {
        couldNotDelete(refusal);
        if (editorOnIt && isStaleRefusal(refusalText(refusal))) setEditing(null);
        return;
      }
      if (editorOnIt) setEditing(null);
      showToast('Preset deleted');
    });

  return (
    <>
      <Modal
        class="allocation-presets"
        dimLabel="Close"
        labelledBy="allocation-title"
        onClose={props.onClose}
      >
        <DialogHeader
          titleId="allocation-title"
          title="Income Allocation"
          onClose={props.onClose}
        />
        <p class="allocation-subtitle">Create presets to split income across accounts</p>
        {presets.length === 0 ? (
          <p class="field-hint">No presets yet</p>
        ) : (
          <ul class="allocation-list">
            {presets.map((preset) => (
              <li key={preset.id}>
                <div>
                  <strong>{preset.name}</strong>
                  <span>{splitsText(preset, cards)}</span>
                </div>
                <button type="button" class="dash-secondary" onClick={() => setEditing({ preset })}>
                  Edit
                </button>
                <button
                  type="button"
                  class="dash-secondary"
                  disabled={deleting.busy}
                  onClick={() => remove(preset)}
                >
                  Delete
                </button>
              </li>
            ))}
          </ul>
        )}
        <button type="button" class="dash-primary" onClick={() => setEditing({ preset: null })}>
          New Preset
        </button>
      </Modal>
      {editing && (
        <AllocationPresetEditor
          key={editing.preset?.id ?? 'new'}
          preset={editing.preset}
          cards={cards}
          onCancel={() => setEditing(null)}
          onSaved={async () => {
            setEditing(null);
            await reload();
          }}
        />
      )}
    </>
  );
}
