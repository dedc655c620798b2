// The new-card form's fields after the segment: the wallet's loyalty, the starting balance, the
// overdraft (checking and credit), the credit terms (credit) and the spending limit.
import { DecimalField } from '../../components/DecimalField';
import type { NewCardPatch } from './newCardForm';
import type { NewCardFields } from '../../api/cardEditing';
import { DateField } from '../../components/DateField';

type DecimalKey =
  | 'pointsBalance'
  | 'startingBalance'
  | 'overdraftLimit'
  | 'creditLimit'
  | 'minPayment'
  | 'spendingLimit';

// One of the form's number fields, as the shared money field.
function CardNumber(props: {
  form: NewCardFields;
  patch: NewCardPatch;
  field: DecimalKey;
  placeholder: string;
  label?: string;
  title?: string;
}) {
  return (
    <DecimalField
      class="dash-field"
      label={props.label ?? props.placeholder}
      placeholder={props.placeholder}
      title={props.title}
      value={props.form[props.field]}
      onChange={(value) => props.patch({ [props.field]: value })}
    />
  );
}

function WalletFields(props: { form: NewCardFields; patch: NewCardPatch }) {
  const { form, patch } = props;
  return (
    <div class="field-group">
      <input
        type="text"
        class="dash-field"
        placeholder="Loyalty program (e.g. Clicks ClubCard)"
        aria-label="Loyalty program"
        value={form.loyaltyProgram}
        onInput={(event) => patch({ loyaltyProgram: event.currentTarget.value })}
      />
      <div class="field-pair">
        <CardNumber {...props} field="pointsBalance" placeholder="Points balance (optional)" />
        <DateField
          class="dash-field"
          value={form.pointsExpiry}
          label="Points expiry date (optional)"
          onChange={(pointsExpiry) => patch({ pointsExpiry })}
        />
      </div>
    </div>
  );
}

function CreditFields(props: { form: NewCardFields; patch: NewCardPatch }) {
  return (
    <div class="field-triple">
      <label>
        <span>Credit Limit</span>
        <CardNumber
          {...props}
          field="creditLimit"
          placeholder="e.g. 50000"
          label="Credit Limit"
        />
      </label>
      <label>
        <span>Min Payment</span>
        <CardNumber {...props} field="minPayment" placeholder="e.g. 500" label="Min Payment" />
      </label>
      <label>
        <span>Due Date</span>
        <DateField
          class="dash-field"
          value={props.form.dueDate}
          label="Due Date"
          onChange={(dueDate) => props.patch({ dueDate })}
        />
      </label>
    </div>
  );
}

export function NewCardDetails(props: { form: NewCardFields; patch: NewCardPatch }) {
  const { form, patch } = props;
  return (
    <>
      {form.type === 'wallet' && <WalletFields form={form} patch={patch} />}
      <CardNumber
        {...props}
        field="startingBalance"
        placeholder="Starting balance (optional)"
        title="Can't be changed later - log a transaction instead if the balance needs adjusting"
      />
      {(form.type === 'checking' || form.type === 'credit') && (
        <div class="field-group">
          <CardNumber {...props} field="overdraftLimit" placeholder="Overdraft Limit (optional)" />
          <p class="field-hint">
            How much can this account go negative? Leave blank for no overdraft.
          </p>
        </div>
      )}
      {form.type === 'credit' && <CreditFields form={form} patch={patch} />}
      <div class="field-group">
        <label>
          <span>Spending Limit (optional)</span>
          <CardNumber
            {...props}
            field="spendingLimit"
            placeholder="Monthly spending cap"
            label="Spending Limit (optional)"
          />
        </label>
        <p class="field-hint">
          Self-imposed cap on how much you want to spend from this card per month.
        </p>
      </div>
    </>
  );
}
