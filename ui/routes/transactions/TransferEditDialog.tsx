// Editing a transfer: both legs are replaced by a new pair with the chosen cards and amount. The
// edit names the leg as the register showed it; a pair changed or deleted meanwhile is refused,
// the register reads again and the dialog closes.
import { useState } from 'preact/hooks';
import { Modal } from '../../components/Modal';
import { sanitizeDecimalInput } from '../../lib/decimalInput';
import { rowMoved, updateTransfer } from '../../api/ledger';
import { parsePositiveAmount } from '../../api/moneyText';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { useWriteGuard } from '../../lib/saving';
import type { Account, Transaction } from '../../api/ledgerTypes';

// The row that opened the dialog, with the legs of its pair (itself alone without a pair).
export interface TransferEdit {
  row: Transaction;
  legs: Transaction[];
}

export interface TransferEditProps {
  edit: TransferEdit;
  cards: Account[];
  onClose: () => void;
  onSaved: () => Promise<void>;
}

function legCard(edit: TransferEdit, negative: boolean): string {
  const leg = edit.legs.find((row) => row.amount < 0 === negative);
  return leg === undefined || leg.account_id === null ? '' : String(leg.account_id);
}

// The amount once the checks pass, or the first failed check's message; the core reads the
// amount (an amount beyond its bound is refused with its own text).
async function checked(amount: string, from: string, to: string): Promise<number | string> {
  let value: number | null;
  try {
    value = await parsePositiveAmount(amount);
  } catch (refusal) {
    return refusalText(refusal);
  }
  if (value === null) return 'Enter an amount greater than 0.';
  if (from === '' || to === '' || from === to) return 'Choose two different accounts.';
  return value;
}

export function TransferEditDialog(props: TransferEditProps) {
  const { row } = props.edit;
  const [from, setFrom] = useState(() => legCard(props.edit, true));
  const [to, setTo] = useState(() => legCard(props.edit, false));
  const [amount, setAmount] = useState(String(Math.abs(row.amount)));
  const [note, setNote] = useState(row.description);
  const [error, setError] = useState('');
  const guard = useWriteGuard();
  const saving = guard.busy;

  // One write at a time, until its answer and what it triggers have arrived.
  const save = () => guard.run(saveForm);

  async function saveForm() {
    setError('');
    const value = await checked(amount, from, to);
    if (typeof value === 'string') {
      setError(value);
      return;
    }
    try {
      await updateTransfer(row, {
        date: row.date,
        description: note === '' ? 'Transfer' : note,
        amount: value,
        fromAccountId: Number(from),
        toAccountId: Number(to),
      });
    } catch (refusal) {
      const text = refusalText(refusal);
      if (rowMoved(text)) {
        props.onClose();
        showToast(text, 'error');
        return;
      }
      setError(`Couldn't save: ${text}`);
      showToast('Failed to update transfer', 'error');
      return;
    }
    await props.onSaved();
    showToast('Transfer updated');
  }

  const cardSelect = (label: string, value: string, set: (value: string) => void) => (
    <label class="tx-field">
      <span>{label}</span>
      <select value={value} onChange={(event) => set((event.target as HTMLSelectElement).value)}>
        <option value="" />
        {props.cards.map((card) => (
          <option key={card.id} value={String(card.id)}>
            {card.name}
          </option>
        ))}
      </select>
    </label>
  );

  return (
    <Modal class="tx-confirm" dimLabel="Cancel" label="Edit Transfer" onClose={props.onClose}>
      <h2>Edit Transfer</h2>
      {cardSelect('From', from, setFrom)}
      {cardSelect('To', to, setTo)}
      <input
        type="text"
        inputMode="decimal"
        placeholder="Amount"
        value={amount}
        onInput={(event) => {
          sanitizeDecimalInput(event);
          setAmount((event.target as HTMLInputElement).value);
        }}
      />
      <input
        type="text"
        placeholder="Note"
        value={note}
        onInput={(event) => setNote((event.target as HTMLInputElement).value)}
      />
      {error && <p class="tx-error">{error}</p>}
      <div class="tx-dialog-actions">
        <button type="button" class="tx-secondary" onClick={props.onClose}>
          Cancel
        </button>
        <button type="button" class="tx-primary" disabled={saving} onClick={save}>
          Save Changes
        </button>
      </div>
    </Modal>
  );
}
