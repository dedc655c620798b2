// The debit-order dialog, new or edit, over the debit-orders page or the dashboard. The form
// lives here; the core checks and saves it. The page hands it its cards and categories; the
// dashboard's copy reads them itself when it opens.
import type { ComponentChildren } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { Modal } from '../../components/Modal';
import { useFocusOnOpen } from '../../components/useFocusOnOpen';
import { Toggle } from '../../components/Toggle';
import { debitOrdersOverview, saveDebitOrder } from '../../api/debitOrders';
import type { CardLabel, DebitOrderForm } from '../../api/planningTypes';
import { loadFailureText, refusalText } from '../../lib/refusal';
import { useCheckedSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { DialogSubmit } from './DialogSubmit';
import '../../components/controls.css';
import '../../components/panels.css';
import './planningDialogs.css';
import type { DebitOrder } from '../../api/planningTypes';

export interface DebitChoices {
  cards: CardLabel[];
  categories: string[];
}

function formFor(order: DebitOrder | null, cards: CardLabel[]): DebitOrderForm {
  if (!order)
    return {
      name: '',
      accountId: cards[0]?.id ?? null,
      amount: '',
      payee: '',
      dayOfMonth: '1',
      category: 'Other',
      notes: '',
      isActive: true,
    };
  return {
    id: order.id,
    version: order.version,
    name: order.name,
    accountId: order.account_id,
    amount: String(Math.abs(order.amount)),
    payee: order.payee ?? '',
    dayOfMonth: String(order.day_of_month),
    category: order.category ?? 'Other',
    notes: order.notes ?? '',
    isActive: order.is_active,
  };
}

// The cards and categories to choose from: those given, or else read once on opening.
function useChoices(given: DebitChoices | null): DebitChoices | null {
  const [read, setRead] = useState<DebitChoices | null>(null);
  useEffect(() => {
    if (given) return;
    let open = true;
    debitOrdersOverview().then(
      ({ cards, categories }) => open && setRead({ cards, categories }),
      (refusal) => showToast(loadFailureText('cards', refusal), 'error'),
    );
    return () => {
      open = false;
    };
  }, []);
  return given ?? read;
}

function ActiveSwitch(props: { active: boolean; onToggle: () => void }) {
  return (
    <div class="dialog-switch-row">
      <div>
        <strong>{props.active ? 'Active' : 'Paused'}</strong>
        <p>
          {props.active
            ? 'Debits automatically every month and counts toward totals'
            : 'Temporarily stopped - excluded from totals and due counts'}
        </p>
      </div>
      <Toggle
        label=""
        on={props.active}
        title={props.active ? 'Pause' : 'Resume'}
        ariaLabel="Toggle active"
        onToggle={props.onToggle}
      />
    </div>
  );
}

function Field(props: { label: string; children: ComponentChildren }) {
  return (
    <label class="plan-field">
      {props.label}
      {props.children}
    </label>
  );
}

export function DebitOrderDialog(props: {
  editing: DebitOrder | null;
  choices: DebitChoices | null;
  onSaved: () => void;
  onClose: () => void;
}) {
  const { editing } = props;
  const choices = useChoices(props.choices);
  const [form, setForm] = useState(() => formFor(editing, props.choices?.cards ?? []));
  const saving = useCheckedSave(
    (refusal) => `Couldn't save: ${refusalText(refusal)}`,
    editing ? props.onClose : undefined,
  );
  const nameField = useFocusOnOpen<HTMLInputElement>();
  const patch = (change: Partial<DebitOrderForm>) => setForm((now) => ({ ...now, ...change }));

  // A new order starts on the first card once the cards have been read.
  useEffect(() => {
    if (!editing && form.accountId === null && choices?.cards.length)
      patch({ accountId: choices.cards[0].id });
  }, [choices]);

  async function save() {
    if (!(await saving.run(() => saveDebitOrder(form)))) return;
    showToast(editing ? 'Debit order updated' : 'Debit order added');
    props.onSaved();
  }


  const cards = choices?.cards ?? [];
  const categories = choices?.categories ?? [];
  const categoryChoices = categories.includes(form.category)
    ? categories
    : [form.category, ...categories];
  return (
    <Modal dimLabel="Close" labelledBy="debit-dialog-title" onClose={props.onClose}>
      <form
        class="dialog-form"
        // The core checks the fields; the browser's own checks would stop the save unseen.
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <h2 id="debit-dialog-title">{editing ? 'Edit Debit Order' : 'New Debit Order'}</h2>
        <Field label="Name">
          <input
            ref={nameField}
            class="field-control"
            placeholder="e.g. Netflix, Discovery Health, Gym"
            value={form.name}
            onInput={(e) => patch({ name: e.currentTarget.value })}
          />
        </Field>
        <Field label="Card">
          <select
            class="field-control"
            value={form.accountId === null ? '' : String(form.accountId)}
            onChange={(e) => patch({ accountId: Number(e.currentTarget.value) })}
          >
            {form.accountId === null && <option value="" />}
            {cards.map((card) => (
              <option key={card.id} value={String(card.id)}>
                {card.name}
              </option>
            ))}
          </select>
        </Field>
        <Field label="Monthly Amount">
          <DecimalField
            label="Monthly Amount"
            placeholder="0"
            value={form.amount}
            onChange={(amount) => patch({ amount })}
          />
        </Field>
        <Field label="Payee (optional)">
          <input
            class="field-control"
            placeholder="e.g. Netflix Inc."
            value={form.payee}
            onInput={(e) => patch({ payee: e.currentTarget.value })}
          />
        </Field>
        <Field label="Day of Month (1-31)">
          <input
            type="number"
            min={1}
            max={31}
            class="field-control"
            placeholder="Date debit is taken each month"
            value={form.dayOfMonth}
            onInput={(e) => patch({ dayOfMonth: e.currentTarget.value })}
          />
        </Field>
        <Field label="Category">
          <select
            class="field-control"
            value={form.category}
            onChange={(e) => patch({ category: e.currentTarget.value })}
          >
            {categoryChoices.map((category) => (
              <option key={category} value={category}>
                {category}
              </option>
            ))}
          </select>
        </Field>
        <Field label="Notes (optional)">
          <input
            class="field-control"
            placeholder="e.g. Cancelled after December"
            value={form.notes}
            onInput={(e) => patch({ notes: e.currentTarget.value })}
          />
        </Field>
        {editing && (
          <ActiveSwitch
            active={form.isActive}
            onToggle={() => patch({ isActive: !form.isActive })}
          />
        )}
        <DialogSubmit
          message={saving.message}
          saving={saving.saving}
          label={editing ? 'Save Changes' : 'Add Debit Order'}
        />
      </form>
    </Modal>
  );
}
