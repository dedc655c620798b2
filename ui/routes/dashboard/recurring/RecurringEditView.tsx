// The recurring manager's edit view of one item, filled from it when it opens. The form lives
// here; the core checks and saves it without moving the next due date or resuming the item.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../../components/DecimalField';
import { FREQUENCIES } from '../../../dialogs/transactions/EntryMoreOptions';
import { Toggle } from '../../../components/Toggle';
import type { RecurringEditForm, RecurringRow } from '../../../api/planningTypes';
import { saveRecurringEdit } from '../../../api/recurring';
import { refusalText } from '../../../lib/refusal';
import { useCheckedSave } from '../../../lib/saving';
import type { AccountWithBalance } from '../../../api/ledgerTypes';

function formFor(item: RecurringRow): RecurringEditForm {
  return {
    id: item.id,
    version: item.version,
    description: item.description,
    amount: String(Math.abs(item.amount)),
    type: item.type === 'income' ? 'income' : 'expense',
    category: item.category ?? '',
    accountId: item.account_id,
    frequency: item.frequency,
    autoConfirm: item.auto_confirm,
    endDate: item.end_date ?? '',
    isBill: item.is_bill,
    provider: item.provider ?? '',
  };
}

export function RecurringEditView(props: {
  item: RecurringRow;
  categories: string[];
  cards: AccountWithBalance[];
  onBack: () => void;
  onSaved: () => void;
}) {
  const [form, setForm] = useState(() => formFor(props.item));
  const saving = useCheckedSave((refusal) => `Couldn't save: ${refusalText(refusal)}`, props.onBack);
  const patch = (change: Partial<RecurringEditForm>) => setForm((now) => ({ ...now, ...change }));
  const categories = props.categories.includes(form.category)
    ? props.categories
    : [form.category, ...props.categories];

  async function save() {
    if (!(await saving.run(() => saveRecurringEdit(form)))) return;
    props.onSaved();
  }


  const expense = form.type === 'expense';
  return (
    <form
      class="manager-view dialog-form"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        save();
      }}
    >
      <header class="manager-head">
        <button type="button" class="dash-secondary small" onClick={props.onBack}>
          Back
        </button>
        <h2 id="manager-title">Edit Recurring</h2>
      </header>
      <input
        class="dash-field"
        placeholder="Description"
        aria-label="Description"
        value={form.description}
        onInput={(e) => patch({ description: e.currentTarget.value })}
      />
      <DecimalField
        class="dash-field"
        label="Amount"
        placeholder="Amount"
        value={form.amount}
        onChange={(amount) => patch({ amount })}
      />
      <div class="segment-buttons" role="group" aria-label="Type">
        {(['expense', 'income'] as const).map((type) => (
          <button
            key={type}
            type="button"
            class={form.type === type ? 'is-chosen' : undefined}
            aria-pressed={form.type === type}
            onClick={() => patch({ type })}
          >
            {type === 'expense' ? 'Expense' : 'Income'}
          </button>
        ))}
      </div>
      <select
        class="dash-field"
        aria-label="Category"
        value={form.category}
        onChange={(e) => patch({ category: e.currentTarget.value })}
      >
        {categories.map((category) => (
          <option key={category} value={category}>
            {category}
          </option>
        ))}
      </select>
      <select
        class="dash-field"
        aria-label="Card"
        value={form.accountId === null ? '' : String(form.accountId)}
        onChange={(e) => patch({ accountId: Number(e.currentTarget.value) })}
      >
        {form.accountId === null && <option value="" disabled hidden />}
        {props.cards.map((card) => (
          <option key={card.id} value={String(card.id)}>
            {card.name}
          </option>
        ))}
      </select>
      <select
        class="dash-field"
        aria-label="Frequency"
        value={form.frequency}
        onChange={(e) => patch({ frequency: e.currentTarget.value })}
      >
        {FREQUENCIES.map(([value, label]) => (
          <option key={value} value={value}>
            {label}
          </option>
        ))}
      </select>
      <label class="plan-field">
        Ends (optional)
        <input
          type="date"
          class="dash-field"
          value={form.endDate}
          onInput={(e) => patch({ endDate: e.currentTarget.value })}
        />
      </label>
      <Toggle
        label="Auto-log on due date"
        on={form.autoConfirm}
        onToggle={() => patch({ autoConfirm: !form.autoConfirm })}
      />
      {expense && (
        <Toggle
          label="This is a bill"
          on={form.isBill}
          onToggle={() => patch({ isBill: !form.isBill })}
        />
      )}
      {expense && form.isBill && (
        <label class="plan-field">
          Provider (optional)
          <input
            class="dash-field"
            placeholder="e.g. Eskom, City of Cape Town"
            value={form.provider}
            onInput={(e) => patch({ provider: e.currentTarget.value })}
          />
        </label>
      )}
      {saving.message && (
        <p class="host-message" role="alert">
          {saving.message}
        </p>
      )}
      <button type="submit" class="dash-primary" disabled={saving.saving}>
        Save Changes
      </button>
    </form>
  );
}
