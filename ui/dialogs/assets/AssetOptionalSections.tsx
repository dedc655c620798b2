// The optional groups of the asset dialogs: payment plan, the recurring link (the editor only,
// when any recurring item exists), insurance and maintenance.
import { DecimalField } from '../../components/DecimalField';
import type { SectionProps } from './sectionProps';
import { DateInput, Field, LinkSelect, Section, TextInput } from '../form/formParts';
import type { RecurringTransaction } from '../../api/planningTypes';

function PaymentPlan(props: SectionProps) {
  const { fields, patch } = props;
  return (
    <Section title="Payment Plan (optional)">
      <Field label="Remaining Balance">
        <DecimalField
          label="Remaining Balance"
          value={fields.remainingBalance}
          placeholder="e.g. 180000"
          onChange={(remainingBalance) => patch({ remainingBalance })}
        />
      </Field>
      <Field label="Monthly Payment">
        <DecimalField
          label="Monthly Payment"
          value={fields.monthlyPayment}
          placeholder="e.g. 4500"
          onChange={(monthlyPayment) => patch({ monthlyPayment })}
        />
      </Field>
    </Section>
  );
}

function Insurance(props: SectionProps) {
  const { fields, patch } = props;
  return (
    <Section title="Insurance (optional)">
      <Field label="Provider">
        <TextInput
          label="Provider"
          value={fields.insuranceProvider}
          placeholder="e.g. Santam"
          onChange={(insuranceProvider) => patch({ insuranceProvider })}
        />
      </Field>
      <Field label="Policy #">
        <TextInput
          label="Policy #"
          value={fields.insurancePolicy}
          placeholder="e.g. POL-12345"
          onChange={(insurancePolicy) => patch({ insurancePolicy })}
        />
      </Field>
      <Field label="Monthly Premium">
        <DecimalField
          label="Monthly Premium"
          value={fields.insurancePremium}
          placeholder="e.g. 850"
          onChange={(insurancePremium) => patch({ insurancePremium })}
        />
      </Field>
      <Field label="Expiry Date">
        <DateInput
          label="Expiry Date"
          value={fields.insuranceExpiry}
          onChange={(insuranceExpiry) => patch({ insuranceExpiry })}
        />
      </Field>
    </Section>
  );
}

function Maintenance(props: SectionProps) {
  const { fields, patch } = props;
  return (
    <Section title="Maintenance (optional)">
      <Field label="Next Service Date">
        <DateInput
          label="Next Service Date"
          value={fields.nextMaintenance}
          onChange={(nextMaintenance) => patch({ nextMaintenance })}
        />
      </Field>
      <Field label="Maintenance Note">
        <TextInput
          label="Maintenance Note"
          value={fields.maintenanceNote}
          placeholder={props.look.maintenancePlaceholder}
          onChange={(maintenanceNote) => patch({ maintenanceNote })}
        />
      </Field>
    </Section>
  );
}

function RecurringLink(props: SectionProps & { recurring: RecurringTransaction[] }) {
  if (!props.look.offersRecurring || props.recurring.length === 0) return null;
  return (
    <Field label="Link to Recurring Payment" wide>
      <LinkSelect
        label="Link to Recurring Payment"
        noneLabel="Not linked"
        value={props.fields.recurringId}
        choices={props.recurring.map((item) => ({ id: item.id, name: item.description }))}
        onChange={(recurringId) => props.patch({ recurringId })}
      />
    </Field>
  );
}

export function AssetOptionalSections(
  props: SectionProps & { recurring: RecurringTransaction[] },
) {
  return (
    <>
      <PaymentPlan {...props} />
      <RecurringLink {...props} />
      <Insurance {...props} />
      <Maintenance {...props} />
    </>
  );
}
