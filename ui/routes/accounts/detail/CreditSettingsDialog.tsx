// "Credit Settings": the credit limit, the minimum payment and its due date, and the monthly
// spending limit, saved together. A field the core refuses keeps the dialog open with its
// message; Close, Escape and the dimmed area leave without saving.
import { useState } from 'preact/hooks';
import { DialogHeader, Modal } from '../../../components/Modal';
import { saveCreditSettings } from '../../../api/accountsPage';
import { useSaving } from '../../../lib/saving';
import { showToast } from '../../../lib/toast';
import { DecimalField } from '../../../components/DecimalField';
import { SaveButton } from '../../../components/SaveButton';
import type { AccountWithBalance } from '../../../api/ledgerTypes';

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

  const save = () =>
    run(async () => {
      const fields = { creditLimit, minPaymentAmount, minPaymentDueDate, spendingLimit };
      const refused = await saveCreditSettings(card, fields);
      if (refused) showToast(refused, 'error');
      else await props.onSaved('Credit settings saved');
    });

  return (
    <Modal
      dimLabel="Close credit settings"
      labelledBy="credit-title"
      onClose={onClose}
    >
      <DialogHeader titleId="credit-title" title="Credit Settings" onClose={onClose} />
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
    </Modal>
  );
}
