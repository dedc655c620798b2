// The editor of one income allocation preset, over the presets dialog: the name and the splits,
// each a card with a whole percentage or a fixed amount. The core reads the values as typed,
// sums the percentages and runs the save's tests; a failed test shows its text here.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../../components/DecimalField';
import { DialogHeader, Modal } from '../../../components/Modal';
import { allocationPercentTotal, saveAllocationPreset } from '../../../api/distribution';
import { formatNumber } from '../../../lib/numbers';
import { refusalText } from '../../../lib/refusal';
import { couldNotSave, useWriteGuard } from '../../../lib/saving';
import { isStaleRefusal } from '../../../lib/storeMoved';
import { showToast } from '../../../lib/toast';
import { useLatest } from '../../../lib/useLatest';
import type { AllocationPreset, DistributionRow } from '../../../api/distributionTypes';
import type { Account } from '../../../api/ledgerTypes';

interface Split extends DistributionRow {
  key: number;
}

let lastKey = 0;
const split = (row: DistributionRow): Split => ({ ...row, key: ++lastKey });

function splitsOf(preset: AllocationPreset | null, firstCard: number): Split[] {
  if (!preset) return [split({ accountId: firstCard, mode: 'percent', value: '100' })];
  return preset.splits.map((stored) =>
    stored.amount !== undefined
      ? split({ accountId: stored.accountId, mode: 'amount', value: String(stored.amount) })
      : split({ accountId: stored.accountId, mode: 'percent', value: String(stored.percent ?? 0) }),
  );
}

function SplitRow(props: {
  split: Split;
  cards: Account[];
  onChange: (change: Partial<DistributionRow>) => void;
  onRemove: () => void;
}) {
  const { split: row, cards } = props;
  const removed = !cards.some((card) => card.id === row.accountId);
  const percent = row.mode === 'percent';
  return (
    <div class="allocation-split">
      <div class="allocation-split-fields">
        <select
          class="dash-field"
          aria-label="Card"
          value={removed ? '' : String(row.accountId)}
          onChange={(event) => props.onChange({ accountId: Number(event.currentTarget.value) })}
        >
          {removed && <option value="">Removed card</option>}
          {cards.map((card) => (
            <option key={card.id} value={String(card.id)}>
              {card.name}
            </option>
          ))}
        </select>
        {percent ? (
          <input
            type="number"
            class="dash-field"
            min={0}
            max={100}
            placeholder="%"
            aria-label="Percent"
            value={row.value}
            onInput={(event) => props.onChange({ value: event.currentTarget.value })}
          />
        ) : (
          <DecimalField
            class="dash-field"
            label="Fixed amount"
            placeholder="R"
            value={row.value}
            onChange={(value) => props.onChange({ value })}
          />
        )}
        <button
          type="button"
          class="mode-button"
          title={percent ? 'Switch to fixed amount' : 'Switch to percent'}
          onClick={() => props.onChange({ mode: percent ? 'amount' : 'percent', value: '0' })}
        >
          {percent ? 'R' : '%'}
        </button>
        <button type="button" class="dash-secondary" onClick={props.onRemove}>
          Remove
        </button>
      </div>
      {removed && <p class="field-hint">This card no longer exists — pick a current card.</p>}
    </div>
  );
}

export function AllocationPresetEditor(props: {
  // None for a new preset.
  preset: AllocationPreset | null;
  cards: Account[];
  onSaved: () => void;
  onCancel: () => void;
}) {
  const firstCard = props.cards[0]?.id ?? 0;
  const [name, setName] = useState(props.preset?.name ?? '');
  const [splits, setSplits] = useState(() => splitsOf(props.preset, firstCard));
  const [message, setMessage] = useState('');
  const guard = useWriteGuard();
  const saving = guard.busy;
  const plain = splits.map(({ accountId, mode, value }) => ({ accountId, mode, value }));
  const anyPercent = splits.some((row) => row.mode === 'percent');
  const total = useLatest(() => allocationPercentTotal(plain), [splits]);
  const title = props.preset ? 'Edit Preset' : 'New Preset';

  const change = (key: number, patch: Partial<DistributionRow>) =>
    setSplits((all) => all.map((row) => (row.key === key ? { ...row, ...patch } : row)));

  // One write at a time, until its answer and what it triggers have arrived.
  const save = () => guard.run(saveForm);

  async function saveForm() {
    setMessage('');
    try {
      const saved = await saveAllocationPreset(props.preset, name, plain);
      if (saved.checkMessage) {
        setMessage(saved.checkMessage);
      } else {
        showToast(saved.created ? 'Allocation preset created' : 'Allocation preset updated');
        props.onSaved();
      }
    } catch (refusal) {
      couldNotSave(refusal);
      // The preset changed or went meanwhile: the list behind is read again and the editor
      // leaves the older preset.
      if (props.preset && isStaleRefusal(refusalText(refusal))) props.onCancel();
    }
  }

  return (
    <Modal
      class="allocation-editor"
      dimLabel="Cancel"
      labelledBy="allocation-editor-title"
      onClose={props.onCancel}
    >
      <DialogHeader titleId="allocation-editor-title" title={title} onClose={props.onCancel} />
      <label class="allocation-label">
        Preset Name
        <input
          type="text"
          class="dash-field"
          placeholder="e.g. Salary Split"
          value={name}
          onInput={(event) => setName(event.currentTarget.value)}
        />
      </label>
      <p class="allocation-label">Splits</p>
      {splits.map((row) => (
        <SplitRow
          key={row.key}
          split={row}
          cards={props.cards}
          onChange={(patch) => change(row.key, patch)}
          onRemove={() => setSplits((all) => all.filter((other) => other.key !== row.key))}
        />
      ))}
      <button
        type="button"
        class="dash-secondary add-destination"
        onClick={() =>
          setSplits((all) => [...all, split({ accountId: firstCard, mode: 'percent', value: '0' })])
        }
      >
        + Add split
      </button>
      {anyPercent && total !== null && (
        <p class={total === 100 ? 'allocation-total positive' : 'allocation-total'}>
          {`% Total: ${formatNumber(total, 0, 2)}%`}
        </p>
      )}
      {message && (
        <p class="host-message" role="alert">
          {message}
        </p>
      )}
      <div class="distribution-actions">
        <button type="button" class="dash-secondary" onClick={props.onCancel}>
          Cancel
        </button>
        <button type="button" class="dash-primary" disabled={saving} onClick={save}>
          Save Preset
        </button>
      </div>
    </Modal>
  );
}
