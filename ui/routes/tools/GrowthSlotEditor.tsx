// One compared card's settings: its name, balance (temporary cards only), rate, compound or
// simple interest with the compounding, and the what-if monthly contribution. Editing an
// account's slot changes only the slot, never the account.
import type { GrowthFrequency, GrowthSlot } from '../../api/comparisonTools';
import { ToolField } from './ToolField';

const FREQUENCIES: { value: GrowthFrequency; label: string }[] = [
  { value: 'daily', label: 'Daily compounding' },
  { value: 'monthly', label: 'Monthly compounding' },
  { value: 'annually', label: 'Annual compounding' },
];

export function GrowthSlotEditor(props: {
  slot: GrowthSlot;
  accountName?: string; // the account's own name, for an account's slot
  onChange: (patch: Partial<GrowthSlot>) => void;
  onRemove: () => void;
}) {
  const { slot, onChange } = props;
  const name = props.accountName ?? 'Card name (e.g. FNB Savings)';
  return (
    <div
      class="tool-slot"
      style={{ borderColor: slot.color }}
      role="group"
      aria-label={slot.name || name}
    >
      <div class="tool-row">
        <span class="tool-dot" style={{ background: slot.color }} />
        <input
          type="text"
          class="field-control"
          aria-label="Card name"
          placeholder={name}
          value={slot.name}
          onInput={(event) => onChange({ name: event.currentTarget.value })}
        />
        <button type="button" class="tool-remove" title="Remove" onClick={props.onRemove}>
          ✕
        </button>
      </div>
      {slot.dbId === null && (
        <ToolField
          label="Starting balance"
          placeholder="0"
          value={slot.balance}
          onChange={(balance) => onChange({ balance })}
        />
      )}
      <ToolField
        label="Annual interest rate (%)"
        placeholder="e.g. 7.5"
        value={slot.rate}
        onChange={(rate) => onChange({ rate })}
      />
      <div class="tool-toggle" role="group" aria-label="Interest">
        {(['compound', 'simple'] as const).map((type) => (
          <button
            key={type}
            type="button"
            aria-pressed={slot.interestType === type}
            onClick={() => onChange({ interestType: type })}
          >
            {type === 'compound' ? 'Compound' : 'Simple'}
          </button>
        ))}
      </div>
      {slot.interestType === 'compound' && (
        <select
          class="field-control"
          aria-label="Compounding"
          value={slot.freq}
          onChange={(event) => onChange({ freq: event.currentTarget.value as GrowthFrequency })}
        >
          {FREQUENCIES.map((frequency) => (
            <option key={frequency.value} value={frequency.value}>
              {frequency.label}
            </option>
          ))}
        </select>
      )}
      <ToolField
        label="What-if monthly contribution"
        placeholder="0"
        value={slot.contribution}
        onChange={(contribution) => onChange({ contribution })}
      />
    </div>
  );
}
