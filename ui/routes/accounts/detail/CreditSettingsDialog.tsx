// "Credit Settings": the credit limit, the minimum payment and its due date, and the monthly
// spending limit, saved together. A field the core refuses keeps the dialog open with its
// message; Close, Escape and the dimmed area leave without saving.
import { useEffect, useState } from 'preact/hooks';
import { saveCreditSettings } from '../../../lib/accountsPage';
import { Icon } from '../../../components/icons';
import { useSaving } from '../../../lib/saving';
import { showToast } from '../../../lib/toast';
import type { AccountWithBalance } from '../../../lib/types';
import { DecimalField } from './DecimalField';
import { SaveButton } from './SaveButton';

const text = (value: number | string | null) => (value === null ? '' : String(value));

function Field(props: { label: string; children: preact.ComponentChildren }) {
  return (
    <label class="dialog-field">
      <span>{props.label}</span>
      {props.children}
    </label>
  );
}

export function CreditSettingsDialog(props: {
  card: AccountWithBalance;
  onClose: () => void;
  onSaved: (toast: string) => Promise<void>;
}) {
  const { card, onClose } = props;
  const [creditLimit, setCreditLimit] = useState(text(card.credit_limit));
  const [minPaymentAmount, setMinPaymentAmount] = useState(text(card.min_payment_amount));
  const [minPaymentDueDate, setMinPaymentDueDate] = useState(text(card.min_payment_due_date));
  const [spendingLimit, setSpendingLimit] = useState(text(card.spending_limit));
  const { saving, run } = useSaving();

  useEffect(() => {
    const closeOnEscape = (event: KeyboardEvent) => event.key === 'Escape' && onClose();
    document.addEventListener('keydown', closeOnEscape);
    return () => document.removeEventListener('keydown', closeOnEscape);
  }, [onClose]);

  const save = () =>
    run(async () => {
      const fields = { creditLimit, minPaymentAmount, minPaymentDueDate, spendingLimit };
      const refused = await saveCreditSettings(card.id, fields);
      if (refused) showToast(refused, 'error');
      else await props.onSaved('Credit settings saved');
    });

  return (
    <div class="dialog-host">
      <button
        type="button"
        class="dialog-dim"
        aria-label="Close credit settings"
        onClick={onClose}
      />
      <section class="dialog-panel" role="dialog" aria-modal="true" aria-labelledby="credit-title">
        <header class="dialog-header">
          <h2 id="credit-title">Credit Settings</h2>
          <button type="button" class="icon-button small" aria-label="Close" onClick={onClose}>
            <Icon name="close" size={16} />
          </button>
        </header>
        <Field label="Credit Limit">
          <DecimalField
            label="Credit Limit"
            value={creditLimit}
            placeholder="e.g. 50000"
            onChange={setCreditLimit}
          />
        </Field>
        <Field label="Min Payment Amount">
          <DecimalField
            label="Min Payment Amount"
            value={minPaymentAmount}
            placeholder="e.g. 500"
            onChange={setMinPaymentAmount}
          />
        </Field>
        <Field label="Min Payment Due Date">
          <input
            type="date"
            class="field-control"
            value={minPaymentDueDate}
            onInput={(event) => setMinPaymentDueDate(event.currentTarget.value)}
          />
        </Field>
        <Field label="Monthly Spending Limit">
          <DecimalField
            label="Monthly Spending Limit"
            value={spendingLimit}
            placeholder="Leave blank for no limit"
            onChange={setSpendingLimit}
          />
        </Field>
        <div class="dialog-actions">
          <SaveButton label="Save" saving={saving} onClick={save} />
        </div>
      </section>
    </div>
  );
}
