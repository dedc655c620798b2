// "More options" of the income/expense form: currency, store, quantity, line note, the ATM and
// Fee flags (expense), the tax/shipping breakdown, the bill (new expense) and the repetition
// (new entries).
import { DecimalField } from '../../components/DecimalField';
import { Toggle } from '../../components/Toggle';
import type { EntryType, TransactionForm, TransactionPatch } from './transactionForm';
import type { EntryLists } from './useEntryLists';
import { DateField } from '../../components/DateField';

// The repetition choices: the stored value and its label.
export const FREQUENCIES = [
  ['weekly', 'Weekly'],
  ['monthly', 'Monthly'],
  ['yearly', 'Yearly'],
] as const;

function Repetition(props: { form: TransactionForm; patch: TransactionPatch; bill: boolean }) {
  const { form, patch } = props;
  const what = props.bill ? 'this bill' : 'this';
  return (
    <div class="field-triple">
      <select
        class="dash-field"
        title={props.bill ? 'How often this bill repeats' : 'How often this repeats'}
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
      <DateField
        class="dash-field"
        label="Ends (optional)"
        value={form.endDate}
        onChange={(endDate) => patch({ endDate })}
      />
      <Toggle
        label="Auto-log on due date"
        title={`Log ${what} automatically on its due date instead of asking you to confirm each time`}
        on={form.autoConfirm}
        onToggle={() => patch({ autoConfirm: !form.autoConfirm })}
      />
    </div>
  );
}

function CurrencyAndStore(props: {
  form: TransactionForm;
  patch: TransactionPatch;
  lists: EntryLists;
  home: string;
}) {
  const { form, patch, home } = props;
  return (
    <div class="field-pair">
      <select
        class="dash-field"
        aria-label="Currency"
        title={
          form.currency === home
            ? 'Currency'
            : `Converted to ${home} using a live rate when you save`
        }
        value={form.currency}
        onChange={(e) => patch({ currency: e.currentTarget.value })}
      >
        <option value={home}>{home} (default)</option>
        {props.lists.currencies
          .filter((code) => code !== home)
          .map((code) => (
            <option key={code} value={code}>
              {code}
            </option>
          ))}
      </select>
      <select
        class="dash-field"
        aria-label="Store"
        title="Store or merchant (optional) - manage the list from the rail icon"
        value={form.store}
        onChange={(e) => patch({ store: e.currentTarget.value })}
      >
        <option value="">No store tagged</option>
        {props.lists.stores.map((store) => (
          <option key={store.value} value={store.value}>
            {store.label}
          </option>
        ))}
      </select>
    </div>
  );
}

export function EntryMoreOptions(props: {
  type: EntryType;
  form: TransactionForm;
  patch: TransactionPatch;
  lists: EntryLists;
  home: string;
  onAtm: () => void;
  onFee: () => void;
}) {
  const { form, patch } = props;
  const expense = props.type === 'expense';
  const isNew = form.editId === null;
  return (
    <div class="more-options">
      <CurrencyAndStore form={form} patch={patch} lists={props.lists} home={props.home} />
      <div class="field-pair">
        <DecimalField
          class="dash-field"
          label="Qty"
          placeholder="Qty"
          title="How many of this item"
          value={form.quantity}
          onChange={(quantity) => patch({ quantity })}
        />
        <input
          class="dash-field"
          placeholder="Line note (e.g. 2 x R45)"
          title="Line-item note"
          value={form.lineNote}
          onInput={(e) => patch({ lineNote: e.currentTarget.value })}
        />
      </div>
      {expense && (
        <div class="toggle-row">
          <Toggle
            label="ATM"
            title="Cash withdrawal - excluded from category budgets (can't combine with Fee)"
            on={form.isAtm}
            onToggle={props.onAtm}
          />
          <Toggle
            label="Fee"
            title="Bank or service fee - tracked separately from everyday spending (can't combine with ATM)"
            on={form.isFee}
            onToggle={props.onFee}
          />
        </div>
      )}
      <Toggle
        label="Tax / shipping breakdown"
        title="Optional split of the total above - doesn't change the amount charged"
        on={form.breakdown}
        onToggle={() => patch({ breakdown: !form.breakdown })}
      />
      {form.breakdown && (
        <div class="field-pair">
          <DecimalField
            class="dash-field"
            label="Tax"
            placeholder="Tax"
            value={form.tax}
            onChange={(tax) => patch({ tax })}
          />
          <DecimalField
            class="dash-field"
            label="Shipping"
            placeholder="Shipping"
            value={form.shipping}
            onChange={(shipping) => patch({ shipping })}
          />
        </div>
      )}
      {expense && isNew && (
        <Toggle
          label="This is a bill"
          on={form.isBill}
          onToggle={() => patch(form.isBill ? { isBill: false } : { isBill: true, repeat: true })}
        />
      )}
      {expense && isNew && form.isBill && (
        <>
          <input
            class="dash-field"
            placeholder="Provider (optional) - e.g. Eskom"
            value={form.provider}
            onInput={(e) => patch({ provider: e.currentTarget.value })}
          />
          <Repetition form={form} patch={patch} bill />
        </>
      )}
      {isNew && !(expense && form.isBill) && (
        <>
          <Toggle
            label="Make this recurring"
            on={form.repeat}
            onToggle={() => patch({ repeat: !form.repeat })}
          />
          {form.repeat && <Repetition form={form} patch={patch} bill={false} />}
        </>
      )}
    </div>
  );
}
