// "Transfer Between Cards" and "Edit Transfer" inside the dialog host. The core writes both legs
// as one unit; an edit replaces the pair, so the old pair is never lost half-way. No balance is
// tested: a transfer may take a card below zero.
import { useState } from 'preact/hooks';
import { todayString } from '../lib/data';
import { sanitizeDecimalInput } from '../lib/decimalInput';
import { createTransfer, updateTransfer } from '../lib/ledger';
import { showToast } from '../lib/toast';
import type { AccountWithBalance } from '../lib/types';
import type { TransferForm } from './transactionForm';
import './entryDialogs.css';

const SAME_CARD = 'Choose two different cards to transfer between.';

// The amount fields' reading: a number above 0, else null.
export function parsePositiveAmount(text: string | null | undefined): number | null {
  if (text === null || text === undefined || text.trim() === '') return null;
  const value = Number(text);
  return Number.isFinite(value) && value > 0 ? value : null;
}

function check(form: TransferForm): string {
  if (form.fromId === null || form.toId === null)
    return 'Choose both a source and destination card.';
  if (form.fromId === form.toId) return SAME_CARD;
  if (parsePositiveAmount(form.amount) === null) return 'Enter an amount greater than 0.';
  return '';
}

function CardSelect(props: {
  title: string;
  value: number | null;
  cards: AccountWithBalance[];
  onChoose: (id: number) => void;
}) {
  return (
    <select
      class="dash-field"
      title={props.title}
      aria-label={props.title}
      value={props.value === null ? '' : String(props.value)}
      onChange={(e) => props.onChoose(Number(e.currentTarget.value))}
    >
      {props.cards.map((c) => (
        <option key={c.id} value={String(c.id)}>
          {c.name}
        </option>
      ))}
    </select>
  );
}

export function TransferDialog(props: {
  form: TransferForm;
  patch: (change: Partial<TransferForm>) => void;
  cards: AccountWithBalance[];
  message: string;
  onMessage: (message: string) => void;
  onSaved: (edited: boolean) => void;
}) {
  const { form, patch } = props;
  const [saving, setSaving] = useState(false);
  const editing = form.pairId !== null;
  const same = form.fromId === form.toId;

  async function save(from: number, to: number, amount: number) {
    if (editing) {
      await updateTransfer(form.pairId as string, {
        date: form.keptDate,
        description: form.note.trim() || 'Transfer',
        amount,
        fromAccountId: from,
        toAccountId: to,
      });
    } else {
      await createTransfer({
        date: await todayString(),
        fromAccountId: from,
        toAccountId: to,
        amount,
        description: form.note === '' ? 'Transfer' : form.note,
      });
    }
  }

  async function submit() {
    if (saving) return;
    props.onMessage('');
    const failed = check(form);
    if (failed) {
      props.onMessage(failed);
      return;
    }
    setSaving(true);
    try {
      const amount = parsePositiveAmount(form.amount) as number;
      await save(form.fromId as number, form.toId as number, amount);
      props.onSaved(editing);
    } catch (refusal) {
      props.onMessage(`Couldn't save: ${String(refusal)}`);
      showToast('Failed to save transfer', 'error');
    } finally {
      setSaving(false);
    }
  }

  return (
    <form
      class="entry-form"
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <h2 id="host-title">{editing ? 'Edit Transfer' : '⇄ Transfer Between Cards'}</h2>
      <div class="field-pair">
        <CardSelect
          title="From"
          value={form.fromId}
          cards={props.cards}
          onChoose={(fromId) => patch({ fromId })}
        />
        <CardSelect
          title="To"
          value={form.toId}
          cards={props.cards}
          onChoose={(toId) => patch({ toId })}
        />
      </div>
      {same && <p class="field-hint">{SAME_CARD}</p>}
      <input
        class="dash-field"
        inputMode="decimal"
        placeholder="Amount"
        aria-label="Amount"
        value={form.amount}
        onInput={(e) => {
          sanitizeDecimalInput(e);
          patch({ amount: e.currentTarget.value });
        }}
      />
      <input
        class="dash-field"
        placeholder="Note (optional)"
        aria-label="Note"
        value={form.note}
        onInput={(e) => patch({ note: e.currentTarget.value })}
      />
      {!same && props.message && (
        <p class="host-message" role="alert">
          {props.message}
        </p>
      )}
      <button type="submit" class="dash-primary" disabled={same || saving}>
        {editing ? 'Save Changes' : 'Transfer'}
      </button>
    </form>
  );
}
