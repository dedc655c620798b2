// The in-row editor of an income or expense row. After the editor's own checks the core's rate
// step finds the rate (reusing the row's stored rate for the same currency), then its entry save
// converts and writes the row as it was shown: a row changed or deleted meanwhile is refused and
// the editor closes while the register reads again. Like a dialog, Enter in a field saves and
// Escape cancels.
import { useEffect, useState } from 'preact/hooks';
import { useEntryLists } from '../../dialogs/transactions/useEntryLists';
import { sanitizeDecimalInput } from '../../lib/decimalInput';
import { enteredFigures } from '../../dialogs/transactions/enteredFigures';
import { isKnownStore } from '../../api/referenceLists';
import { showToast } from '../../lib/toast';
import { useWriteGuard } from '../../lib/saving';
import {
  checkTransactionEntry,
  PAYMENT_METHODS,
  submitTransactionEntry,
} from '../../api/transactionEntry';
import { DocumentsBlock } from './DocumentsBlock';
import { useModal } from '../../components/useModal';
import type { Account, Transaction } from '../../api/ledgerTypes';
import type { TransactionEntryArgs } from '../../api/transactionEntry';
import { enterDoes } from '../../components/enterSubmits';

export interface EditorProps {
  row: Transaction;
  cards: Account[];
  currency: string;
  onCancel: () => void;
  onSaved: () => Promise<void>;
}

interface Fields {
  description: string;
  date: string;
  amount: string;
  category: string;
  card: string;
  type: 'income' | 'expense';
  breakdown: boolean;
  tax: string;
  shipping: string;
  currency: string;
  quantity: string;
  lineNote: string;
  payment: string;
  store: string;
}

function fill(row: Transaction, home: string): Fields {
  const figures = enteredFigures(row);
  return {
    description: row.description,
    date: row.date,
    amount: figures.amount,
    category: row.category ?? '',
    card: row.account_id === null ? '' : String(row.account_id),
    type: row.type === 'income' ? 'income' : 'expense',
    breakdown: row.tax_amount !== 0 || row.shipping_amount !== 0,
    tax: figures.tax,
    shipping: figures.shipping,
    currency: row.original_currency ?? home,
    quantity: row.quantity === null ? '' : String(row.quantity),
    lineNote: row.line_note ?? '',
    payment: row.payment_method ?? '',
    store: row.store ?? '',
  };
}

export function InlineTransactionEditor(props: EditorProps) {
  const { row } = props;
  const home = props.currency;
  const [fields, setFields] = useState<Fields>(() => fill(row, home));
  const [error, setError] = useState('');
  // Until the register has reloaded after a save: a second press would save the row again.
  const saving = useWriteGuard();
  useModal(props.onCancel, { closeOnEscape: true });
  const [converting, setConverting] = useState(false);
  const [builtIn, setBuiltIn] = useState(true);
  const [newCategory, setNewCategory] = useState<string | null>(null);
  // The register's editor offers no budget-only categories, unlike the dashboard's dialogs.
  const entry = useEntryLists(false);
  const { categories, stores, currencies } = entry.lists;

  useEffect(() => {
    if (fields.store === '') return setBuiltIn(true);
    isKnownStore(fields.store, []).then(setBuiltIn, () => setBuiltIn(true));
  }, [fields.store]);

  const set = (change: Partial<Fields>) => setFields({ ...fields, ...change });
  const text = (key: keyof Fields) => (event: Event) =>
    set({ [key]: (event.target as HTMLInputElement).value });
  const decimal = (key: keyof Fields) => (event: Event) => {
    sanitizeDecimalInput(event);
    text(key)(event);
  };

  async function addCategory() {
    if ((newCategory ?? '').trim() === '') return;
    set({ category: await entry.addCategory(newCategory ?? '') });
    setNewCategory(null);
  }

  async function removeStore() {
    if (!(await entry.removeStore(fields.store))) return;
    set({ store: '' });
    showToast('Store removed');
  }

  const save = () =>
    saving.run(async () => {
      setError('');
      await saveRow();
    });

  async function saveRow() {
    const args: TransactionEntryArgs = {
      form: 'register',
      id: row.id,
      version: row.version,
      type: fields.type,
      description: fields.description,
      date: fields.date,
      amount: fields.amount,
      category: fields.category === '' ? 'Other' : fields.category,
      accountId: fields.card === '' ? null : Number(fields.card),
      paymentMethod: fields.payment === '' ? null : fields.payment,
      currency: fields.currency,
      store: fields.store === '' ? null : fields.store,
      quantity: fields.quantity,
      lineNote: fields.lineNote,
      isAtm: row.is_atm,
      isFee: row.is_fee,
      breakdown: fields.breakdown,
      tax: fields.tax,
      shipping: fields.shipping,
      pointsUsed: row.points_used,
    };
    const result = await submitTransactionEntry(args, {
      home,
      storedCurrency: row.original_currency,
      check: () => checkTransactionEntry(args),
      onConverting: setConverting,
    });
    if (result.outcome === 'moved') {
      showToast(result.message, 'error');
      props.onCancel();
      return;
    }
    if (result.outcome !== 'saved') {
      setError(result.message);
      if (result.outcome === 'failed') showToast('Failed to update transaction', 'error');
      return;
    }
    await props.onSaved();
    showToast('Transaction updated');
  }

  return (
    <tr class="tx-editor" data-form>
      <td colSpan={8}>
        <div class="tx-editor-grid">
          <input type="text" placeholder="Description" value={fields.description} onInput={text('description')} />
          <input type="date" value={fields.date} onInput={text('date')} />
          <input type="text" inputMode="decimal" placeholder="Amount" value={fields.amount} onInput={decimal('amount')} />
          <span class="tx-inline">
            {newCategory === null ? (
              <>
                <select value={fields.category} onChange={text('category')}>
                  {categories.map((name) => (
                    <option key={name} value={name}>
                      {name}
                    </option>
                  ))}
                </select>
                <button type="button" title="Add new category" onClick={() => setNewCategory('')}>
                  +
                </button>
              </>
            ) : (
              <>
                <input
                  type="text"
                  placeholder="New category"
                  autoFocus
                  value={newCategory}
                  onInput={(event) => setNewCategory((event.target as HTMLInputElement).value)}
                  onKeyDown={enterDoes(addCategory)}
                />
                <button type="button" onClick={addCategory}>
                  ✓
                </button>
              </>
            )}
          </span>
          <select value={fields.card} onChange={text('card')}>
            {props.cards.map((card) => (
              <option key={card.id} value={String(card.id)}>
                {card.name}
              </option>
            ))}
          </select>
          <span class="tx-inline">
            {(['income', 'expense'] as const).map((type) => (
              <button
                key={type}
                type="button"
                class={fields.type === type ? 'tx-primary' : 'tx-secondary'}
                onClick={() => set({ type })}
              >
                {type === 'income' ? 'Income' : 'Expense'}
              </button>
            ))}
          </span>
        </div>
        <label class="tx-inline">
          <input type="checkbox" checked={fields.breakdown} onChange={() => set({ breakdown: !fields.breakdown })} />
          Tax / shipping breakdown
        </label>
        {fields.breakdown && (
          <span class="tx-inline">
            <input type="text" inputMode="decimal" placeholder="Tax" value={fields.tax} onInput={decimal('tax')} />
            <input type="text" inputMode="decimal" placeholder="Shipping" value={fields.shipping} onInput={decimal('shipping')} />
          </span>
        )}
        <div class="tx-editor-grid">
          <label class="tx-field">
            <span>Currency</span>
            <select value={fields.currency} onChange={text('currency')}>
              <option value={home}>{`${home} (default)`}</option>
              {currencies
                .filter((code) => code !== home)
                .map((code) => (
                  <option key={code} value={code}>
                    {code}
                  </option>
                ))}
            </select>
            {fields.currency !== home && <small>{`Converted to ${home} on save.`}</small>}
          </label>
          <label class="tx-field">
            <span>Qty</span>
            <input type="text" inputMode="decimal" placeholder="Qty" value={fields.quantity} onInput={decimal('quantity')} />
          </label>
          <label class="tx-field">
            <span>Note</span>
            <input type="text" placeholder="Line-item note" value={fields.lineNote} onInput={text('lineNote')} />
          </label>
          <label class="tx-field">
            <span>Payment</span>
            <select value={fields.payment} onChange={text('payment')}>
              <option value="">—</option>
              {PAYMENT_METHODS.map((method) => (
                <option key={method} value={method}>
                  {method}
                </option>
              ))}
            </select>
          </label>
          <label class="tx-field">
            <span>Store</span>
            <select value={fields.store} onChange={text('store')}>
              <option value="">No store tagged</option>
              {stores.map(({ value, label }) => (
                <option key={value} value={value}>
                  {label}
                </option>
              ))}
            </select>
          </label>
          {fields.store !== '' && !builtIn && (
            <button type="button" title={`Remove ${fields.store}`} onClick={removeStore}>
              {`Remove ${fields.store}`}
            </button>
          )}
        </div>
        <DocumentsBlock transactionId={row.id} />
        {error && <p class="tx-error">{error}</p>}
        <div class="tx-dialog-actions">
          <button type="button" class="tx-secondary" onClick={props.onCancel}>
            Cancel
          </button>
          <button
            type="button"
            class="tx-primary"
            data-submit
            disabled={saving.busy}
            onClick={save}
          >
            {converting ? 'Converting...' : 'Save'}
          </button>
        </div>
      </td>
    </tr>
  );
}
