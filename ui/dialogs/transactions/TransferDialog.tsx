// "Transfer Between Cards" and "Edit Transfer" inside the dialog host. The core writes both legs
// as one unit; an edit replaces the pair of the leg as it was shown, so the old pair is never
// lost half-way, and a pair changed or deleted meanwhile is refused and the dialog closes. No
// balance is tested: a transfer may take a card below zero. The form lives here, so typing
// renders only this dialog.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { todayString } from '../../api/settings';
import { createTransfer, rowMoved, updateTransfer } from '../../api/ledger';
import { parsePositiveAmount } from '../../api/moneyText';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { TransferForm } from './transactionForm';
import './entryDialogs.css';
import { useWriteGuard } from '../../lib/saving';
import type { AccountWithBalance } from '../../api/ledgerTypes';

const SAME_CARD = 'Choose two different cards to transfer between.';

// The amount once the checks pass, or the first failed check's message; the core reads the
// amount (an amount beyond its bound is refused with its own text).
async function checked(form: TransferForm): Promise<number | string> {
  if (form.fromId === null || form.toId === null)
    return 'Choose both a source and destination card.';
  if (form.fromId === form.toId) return SAME_CARD;
  try {
    return (await parsePositiveAmount(form.amount)) ?? 'Enter an amount greater than 0.';
  } catch (refusal) {
    return refusalText(refusal);
  }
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
  // The form as the dialog opens: a new transfer's defaults or an edit's fill.
  initial: TransferForm;
  cards: AccountWithBalance[];
  onSaved: (edited: boolean) => void;
  // The edited pair changed or went meanwhile: nothing was written.
  onMoved: (refusal: string) => void;
}) {
  const [form, setForm] = useState(props.initial);
  const [message, setMessage] = useState('');
  const guard = useWriteGuard();
  const saving = guard.busy;
  const patch = (change: Partial<TransferForm>) => setForm((now) => ({ ...now, ...change }));
  const editing = form.leg !== null;
  const same = form.fromId === form.toId;

  async function save(from: number, to: number, amount: number) {
    if (form.leg !== null) {
      await updateTransfer(form.leg, {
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

  // One write at a time, until its answer and what it triggers have arrived.
  const submit = () => guard.run(submitForm);

  async function submitForm() {
    setMessage('');
    const amount = await checked(form);
    if (typeof amount === 'string') {
      setMessage(amount);
      return;
    }
    try {
      await save(form.fromId as number, form.toId as number, amount);
      props.onSaved(editing);
    } catch (refusal) {
      const text = refusalText(refusal);
      if (rowMoved(text)) return props.onMoved(text);
      setMessage(`Couldn't save: ${text}`);
      showToast('Failed to save transfer', 'error');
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
      <DecimalField
        class="dash-field"
        label="Amount"
        placeholder="Amount"
        value={form.amount}
        onChange={(amount) => patch({ amount })}
      />
      <input
        class="dash-field"
        placeholder="Note (optional)"
        aria-label="Note"
        value={form.note}
        onInput={(e) => patch({ note: e.currentTarget.value })}
      />
      {!same && message && (
        <p class="host-message" role="alert">
          {message}
        </p>
      )}
      <button type="submit" class="dash-primary" disabled={same || saving}>
        {editing ? 'Save Changes' : 'Transfer'}
      </button>
    </form>
  );
}
