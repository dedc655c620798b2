// `InsurancePolicyDialog`: a new policy ("New Policy") or a stored one ("Edit Policy"), on the
// insurance page and, for new policies, on the dashboard. Its fields live here; the core checks
// and writes. A failed check shows its message above the button, a failed write "Couldn't
// save: <message>", and the dialog stays open with what the user typed, unless the policy or
// its linked asset is gone or was changed meanwhile (useFormSave).
import { useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { savePolicy, type PolicyFields } from '../../api/assets';
import { showToast } from '../../lib/toast';
import { DateInput, Field, LinkSelect, TextInput, type LinkChoice } from '../form/formParts';
import { FormDialog } from '../form/FormDialog';
import { NEW_POLICY, policyFieldsOf } from './policyForm';
import { POLICY_TYPES, policyTypeInfo } from './policyTypes';
import { useFormSave } from '../form/useFormSave';
import type { InsurancePolicy } from '../../api/assetTypes';

type Patch = (change: Partial<PolicyFields>) => void;

const LINK_HINTS: Partial<Record<PolicyFields['policyType'], string>> = {
  home: 'Recommended: link the insured property',
  vehicle: 'Recommended: link the insured vehicle',
};

function TypeButtons(props: { fields: PolicyFields; patch: Patch }) {
  const chosen = props.fields.policyType;
  return (
    <div class="plan-field form-wide">
      Policy Type
      <div class="form-choice" role="group" aria-label="Policy Type">
        {POLICY_TYPES.map((info) => (
          <button
            key={info.type}
            type="button"
            class={chosen === info.type ? 'is-chosen' : undefined}
            style={{ '--choice': info.color }}
            aria-pressed={chosen === info.type}
            onClick={() => props.patch({ policyType: info.type })}
          >
            {info.label}
          </button>
        ))}
      </div>
      <span class="form-note">{policyTypeInfo(chosen).description}</span>
    </div>
  );
}

function Amounts(props: { fields: PolicyFields; patch: Patch }) {
  const { fields, patch } = props;
  const amounts: [keyof PolicyFields, string, string][] = [
    ['monthlyPremium', 'Monthly Premium', 'e.g. 850'],
    ['annualPremium', 'Annual Premium (optional)', 'e.g. 10200'],
    ['coverageAmount', 'Coverage Amount', 'e.g. 500000'],
  ];
  return (
    <>
      {amounts.map(([key, label, placeholder]) => (
        <Field key={key} label={label}>
          <DecimalField
            label={label}
            value={fields[key] as string}
            placeholder={placeholder}
            onChange={(value) => patch({ [key]: value })}
          />
        </Field>
      ))}
    </>
  );
}

function PolicyFieldsView(props: {
  fields: PolicyFields;
  patch: Patch;
  assets: readonly LinkChoice[];
}) {
  const { fields, patch } = props;
  const linkHint = LINK_HINTS[fields.policyType];
  return (
    <div class="form-grid">
      <input
        type="text"
        class="field-control form-wide"
        aria-label="Policy name"
        placeholder="Policy name (e.g. Discovery Health)"
        value={fields.name}
        onInput={(event) => patch({ name: event.currentTarget.value })}
      />
      <Field label="Provider">
        <TextInput
          label="Provider"
          value={fields.provider}
          placeholder="e.g. Santam"
          onChange={(provider) => patch({ provider })}
        />
      </Field>
      <Field label="Policy #">
        <TextInput
          label="Policy #"
          value={fields.policyNumber}
          placeholder="e.g. POL-12345"
          onChange={(policyNumber) => patch({ policyNumber })}
        />
      </Field>
      <TypeButtons fields={fields} patch={patch} />
      <Amounts fields={fields} patch={patch} />
      <Field label="Beneficiary">
        <TextInput
          label="Beneficiary"
          value={fields.beneficiary}
          onChange={(beneficiary) => patch({ beneficiary })}
        />
        {fields.policyType === 'life' && <span class="form-hint">Who receives the payout?</span>}
      </Field>
      <Field label="Start Date">
        <DateInput
          label="Start Date"
          value={fields.startDate}
          onChange={(startDate) => patch({ startDate })}
        />
      </Field>
      <Field label="Expiry Date">
        <DateInput
          label="Expiry Date"
          value={fields.expiryDate}
          onChange={(expiryDate) => patch({ expiryDate })}
        />
      </Field>
      <Field label="Linked Asset (optional)" wide>
        <LinkSelect
          label="Linked Asset (optional)"
          noneLabel="No asset linked"
          value={fields.assetId}
          choices={props.assets}
          onChange={(assetId) => patch({ assetId })}
        />
        {linkHint && <span class="form-hint">{linkHint}</span>}
      </Field>
      <Field label="Notes (optional)" wide>
        <TextInput
          label="Notes (optional)"
          value={fields.notes}
          placeholder="e.g. Includes roadside assistance"
          onChange={(notes) => patch({ notes })}
        />
      </Field>
    </div>
  );
}

export function InsurancePolicyDialog(props: {
  // The stored policy to edit, or null for a new one.
  policy: InsurancePolicy | null;
  assets: readonly LinkChoice[];
  onSaved: () => void;
  onClose: () => void;
}) {
  const { policy } = props;
  const [fields, setFields] = useState(() =>
    policy ? policyFieldsOf(policy, props.assets.map((asset) => asset.id)) : NEW_POLICY,
  );
  const form = useFormSave(props.onClose);

  const save = () =>
    form.run(
      () => savePolicy(policy, fields),
      () => {
        showToast(policy ? 'Policy updated' : 'Policy added');
        props.onSaved();
      },
    );

  return (
    <FormDialog
      titleId="policy-dialog-title"
      title={policy ? 'Edit Policy' : 'New Policy'}
      icon="insurance"
      dimLabel="Close policy dialog"
      saveLabel={policy ? 'Save Changes' : 'Add Policy'}
      form={form}
      onSave={save}
      onClose={props.onClose}
    >
      <PolicyFieldsView
        fields={fields}
        patch={(change) => setFields((current) => ({ ...current, ...change }))}
        assets={props.assets}
      />
    </FormDialog>
  );
}
