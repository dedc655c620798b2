// "New Income" / "New Expense" and their edits inside the dialog host. While a new entry's
// description is typed, the core's reading of it sets the ATM and Fee flags (until either is
// touched) and guesses the category (until one is chosen); only the newest answer applies. The
// core checks and saves the entry; a refusal shows in the message area and keeps the form.
//
// The form lives here, not in the page: a keystroke re-renders this dialog only, and a change
// that changes nothing renders nothing, so typing keeps up in the window (bench/typing.sh).
import { useRef, useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { categoryForAtmFee, guessEntry, suggestCategory } from '../../api/referenceLists';
import { showToast } from '../../lib/toast';
import {
  checkTransactionEntry,
  PAYMENT_METHODS,
  submitTransactionEntry,
} from '../../api/transactionEntry';
import { CategoryField } from './CategoryField';
import { EntryMoreOptions } from './EntryMoreOptions';
import { Toggle } from '../../components/Toggle';
import { PointsPanels } from './PointsPanels';
import type { EntryType, TransactionForm } from './transactionForm';
import type { EntryListsState } from './useEntryLists';
import type { FormUpdate } from './formUpdate';
import './entryDialogs.css';
import { useWriteGuard } from '../../lib/saving';
import type { AccountWithBalance } from '../../api/ledgerTypes';
import type { TransactionEntryArgs } from '../../api/transactionEntry';

export interface SavedEntry {
  type: EntryType;
  edited: boolean;
  recurs: boolean;
  date: string;
  accountId: number | null;
  category: string;
}

function PaymentPills(props: { value: string | null; onChoose: (m: string | null) => void }) {
  const pills: [string | null, string][] = [
    [null, '—'],
    ...PAYMENT_METHODS.map((m): [string, string] => [m, m]),
  ];
  return (
    <div class="field-group">
      <span class="field-hint">Payment method</span>
      <div class="segment-buttons" role="group" aria-label="Payment method">
        {pills.map(([value, label]) => (
          <button
            key={label}
            type="button"
            class={props.value === value ? 'is-chosen' : undefined}
            aria-pressed={props.value === value}
            onClick={() => props.onChoose(value)}
          >
            {label}
          </button>
        ))}
      </div>
    </div>
  );
}

// A change applied to the form; the same form when it changes no field, so nothing renders.
export function applyChange(
  form: TransactionForm,
  change: Partial<TransactionForm> | ((form: TransactionForm) => Partial<TransactionForm>),
): TransactionForm {
  const patch = typeof change === 'function' ? change(form) : change;
  const keys = Object.keys(patch) as (keyof TransactionForm)[];
  return keys.every((key) => form[key] === patch[key]) ? form : { ...form, ...patch };
}

export function TransactionDialog(props: {
  type: EntryType;
  // The form as the dialog opens: the defaults of a new entry or an edit's fill.
  initial: TransactionForm;
  cards: AccountWithBalance[];
  home: string;
  lists: EntryListsState;
  onSaved: (saved: SavedEntry) => void;
  // The edited row changed or went meanwhile: nothing was written.
  onMoved: (refusal: string) => void;
}) {
  const { type, home } = props;
  const [form, setForm] = useState(props.initial);
  const [message, setMessage] = useState('');
  const update: FormUpdate = (change) => setForm((now) => applyChange(now, change));
  const editing = form.editId !== null;
  const [busy, setBusy] = useState<'' | 'saving' | 'fetching'>('');
  const question = useRef(0);
  const card = props.cards.find((c) => c.id === form.accountId);

  // The untouched flags follow the description, then an unchosen category follows the flags
  // or, when they name none, the description: one question to the core per keystroke, and a
  // render only when its answer changes the form.
  async function guess(description: string) {
    if (editing || description === '') return;
    const asked = ++question.current;
    const flags = { isAtm: form.isAtm, isFee: form.isFee };
    const guessed = await guessEntry(description, flags, form.atmFeeTouched);
    if (asked !== question.current) return;
    update((now) => ({
      ...(now.atmFeeTouched ? {} : { isAtm: guessed.isAtm, isFee: guessed.isFee }),
      ...(now.categoryChosen || !guessed.category ? {} : { category: guessed.category }),
    }));
  }

  // Turning one flag on turns the other off.
  function flip(which: 'atm' | 'fee') {
    const flags =
      which === 'atm'
        ? { isAtm: !form.isAtm, isFee: form.isAtm && form.isFee }
        : { isAtm: form.isFee && form.isAtm, isFee: !form.isFee };
    update({ ...flags, atmFeeTouched: true });
    if (editing || form.categoryChosen) return;
    const asked = ++question.current;
    categoryForAtmFee(flags.isAtm, flags.isFee).then(async (category) => {
      const guessed =
        category ?? (form.description !== '' ? await suggestCategory(form.description) : null);
      if (asked === question.current && guessed)
        update((now) => (now.categoryChosen ? {} : { category: guessed }));
    });
  }

  function entryArgs(): TransactionEntryArgs {
    return {
      id: form.editId,
      version: form.editVersion,
      type,
      description: form.description,
      date: form.date,
      amount: form.amount,
      category: form.category,
      accountId: form.accountId,
      paymentMethod: form.paymentMethod,
      currency: form.currency,
      store: form.store,
      quantity: form.quantity,
      lineNote: form.lineNote,
      isAtm: form.isAtm,
      isFee: form.isFee,
      breakdown: form.breakdown,
      tax: form.tax,
      shipping: form.shipping,
      pointsUsed: form.payWithPoints ? form.pointsToUse : 0,
      pointsEarned: form.earnPoints ? form.pointsToAdd : 0,
      repeat: form.repeat,
      frequency: form.frequency,
      endDate: form.endDate || null,
      autoConfirm: form.autoConfirm,
      isBill: form.isBill,
      provider: form.provider,
    };
  }

  // A refused check and a rate that cannot be had show their own text; a failed write is a
  // failed save.
  const guard = useWriteGuard();
  const submit = () => guard.run(submitEntry);

  async function submitEntry() {
    setMessage('');
    const entry = entryArgs();
    setBusy('saving');
    const result = await submitTransactionEntry(entry, {
      home,
      storedCurrency: editing ? form.storedCurrency : null,
      check: () => checkTransactionEntry(entry),
      onConverting: (converting) => setBusy(converting ? 'fetching' : 'saving'),
    });
    setBusy('');
    if (result.outcome === 'saved') {
      props.onSaved({
        type,
        edited: editing,
        recurs: result.saved.recurringId !== null,
        date: form.date,
        accountId: form.accountId,
        category: form.category || 'Other',
      });
      return;
    }
    if (result.outcome === 'moved') return props.onMoved(result.message);
    setMessage(result.message);
    if (result.outcome === 'failed') showToast('Failed to save transaction', 'error');
  }

  const title = editing
    ? type === 'income'
      ? 'Edit Income'
      : 'Edit Expense'
    : type === 'income'
      ? '↑ New Income'
      : '↓ New Expense';
  const button =
    busy === 'fetching'
      ? 'Fetching exchange rate...'
      : editing
        ? 'Save Changes'
        : type === 'income'
          ? 'Add Income'
          : 'Add Expense';

  return (
    <form
      class="entry-form"
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      <h2 id="host-title">{title}</h2>
      <input
        class="dash-field"
        placeholder="Description"
        aria-label="Description"
        value={form.description}
        onInput={(e) => {
          const description = e.currentTarget.value;
          update({ description });
          guess(description);
        }}
      />
      <div class="field-pair">
        <input
          type="date"
          class="dash-field"
          aria-label="Date"
          value={form.date}
          onInput={(e) => update({ date: e.currentTarget.value })}
        />
        <DecimalField
          class="dash-field"
          label="Amount"
          placeholder="Amount"
          value={form.amount}
          onChange={(amount) => update({ amount })}
        />
      </div>
      <div class="field-pair">
        <CategoryField form={form} update={update} lists={props.lists} />
        <select
          class="dash-field"
          title="Account"
          aria-label="Account"
          value={form.accountId === null ? '' : String(form.accountId)}
          onChange={(e) => update({ accountId: Number(e.currentTarget.value) })}
        >
          {props.cards.map((c) => (
            <option key={c.id} value={String(c.id)}>
              {c.name}
            </option>
          ))}
        </select>
      </div>
      <PaymentPills value={form.paymentMethod} onChoose={(m) => update({ paymentMethod: m })} />
      <PointsPanels type={type} form={form} patch={update} card={card} home={home} />
      <Toggle
        label="More options"
        on={form.moreOptions}
        onToggle={() => update({ moreOptions: !form.moreOptions })}
      />
      {form.moreOptions && (
        <EntryMoreOptions
          type={type}
          form={form}
          patch={update}
          lists={props.lists.lists}
          home={home}
          onAtm={() => flip('atm')}
          onFee={() => flip('fee')}
        />
      )}
      {message && (
        <p class="host-message" role="alert">
          {message}
        </p>
      )}
      <button type="submit" class="dash-primary" disabled={busy !== ''}>
        {button}
      </button>
    </form>
  );
}
