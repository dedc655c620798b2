// The event form: a salary increase (a new extra a month), a lump sum on one debt or a rate
// change on one debt, from a month on. The core builds the event or refuses it without a word;
// the kind, the month and the chosen debt stay for the next event.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { Icon } from '../../components/icons';
import { newPayoffEvent } from '../../api/debts';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { PayoffEvent, PayoffEventForm, PayoffEventKind, PlannedDebt } from '../../api/debts';

const KINDS: readonly { value: PayoffEventKind; label: string }[] = [
  { value: 'salary-increase', label: 'Salary Increase' },
  { value: 'lump-sum', label: 'Lump Sum' },
  { value: 'rate-change', label: 'Rate Change' },
];

const EMPTY_FORM: PayoffEventForm = {
  kind: 'salary-increase',
  month: '6',
  newExtra: '',
  lumpAmount: '',
  newRate: '',
  debtId: null,
};

// The field each kind empties once its event is added.
const USED_FIELD = {
  'salary-increase': 'newExtra',
  'lump-sum': 'lumpAmount',
  'rate-change': 'newRate',
} as const;

function DebtSelect(props: {
  debts: PlannedDebt[];
  value: number | null;
  onChange: (id: number | null) => void;
}) {
  return (
    <label class="plan-field">
      Debt
      <select
        class="field-control"
        aria-label="Debt"
        value={props.value === null ? '' : String(props.value)}
        onChange={(event) => {
          const value = event.currentTarget.value;
          props.onChange(value === '' ? null : Number(value));
        }}
      >
        <option value="">Select</option>
        {props.debts.map((debt) => (
          <option key={debt.id} value={String(debt.id)}>
            {debt.name}
          </option>
        ))}
      </select>
    </label>
  );
}

export function EventForm(props: { debts: PlannedDebt[]; onAdd: (event: PayoffEvent) => void }) {
  const [form, setForm] = useState(EMPTY_FORM);
  const patch = (change: Partial<PayoffEventForm>) => setForm((f) => ({ ...f, ...change }));

  async function add() {
    try {
      const event = await newPayoffEvent(form);
      if (!event) return;
      props.onAdd(event);
      patch({ [USED_FIELD[form.kind]]: '' });
    } catch (refusal) {
      showToast(`Couldn't add the event: ${refusalText(refusal)}`, 'error');
    }
  }

  const money = (label: string, key: 'newExtra' | 'lumpAmount' | 'newRate', hint: string) => (
    <label class="plan-field">
      {label}
      <DecimalField
        label={label}
        value={form[key]}
        placeholder={hint}
        onChange={(value) => patch({ [key]: value })}
      />
    </label>
  );

  return (
    <div class="plan-form debts-event-form">
      <label class="plan-field">
        Event
        <select
          class="field-control"
          aria-label="Event"
          value={form.kind}
          onChange={(event) => patch({ kind: event.currentTarget.value as PayoffEventKind })}
        >
          {KINDS.map((kind) => (
            <option key={kind.value} value={kind.value}>
              {kind.label}
            </option>
          ))}
        </select>
      </label>
      <label class="plan-field debts-month">
        Month
        <input
          type="number"
          min={1}
          class="field-control"
          aria-label="Month"
          value={form.month}
          onInput={(event) => patch({ month: event.currentTarget.value })}
        />
      </label>
      {form.kind === 'salary-increase' && money('New Extra (R/mo)', 'newExtra', 'e.g. 5000')}
      {form.kind !== 'salary-increase' && (
        <DebtSelect
          debts={props.debts}
          value={form.debtId}
          onChange={(debtId) => patch({ debtId })}
        />
      )}
      {form.kind === 'lump-sum' && money('Amount (R)', 'lumpAmount', 'e.g. 10000')}
      {form.kind === 'rate-change' && money('New Rate (%)', 'newRate', 'e.g. 15')}
      <button
        type="button"
        class="action-button primary debts-add"
        title="Add event"
        aria-label="Add event"
        onClick={add}
      >
        <Icon name="plus" />
      </button>
    </div>
  );
}
