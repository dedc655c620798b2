// The asset dialogs' fields, in their order: name, category, type, prices, date, card, the
// vehicle or property details, payment plan, recurring link, insurance, maintenance and notes.
// The two dialogs differ only in the wording that `look` carries and in where the tick box of a
// known value stands.
import { AssetOptionalSections } from './AssetOptionalSections';
import { DateInput, Field, LinkSelect, TextInput, type LinkChoice } from '../form/formParts';
import { DecimalField } from '../../components/DecimalField';
import type { SectionProps } from './sectionProps';
import { ASSET_TYPES_BY_CATEGORY, type AssetCategory } from './assetForm';
import type { RecurringTransaction } from '../../api/planningTypes';

function CategoryButtons(props: SectionProps) {
  const choices: [AssetCategory, string][] = [
    ['appreciating', 'Appreciating'],
    ['depreciating', 'Depreciating'],
  ];
  return (
    <div class="plan-field form-wide">
      Category
      <div class="form-choice" role="group" aria-label="Category">
        {choices.map(([value, label]) => (
          <button
            key={value}
            type="button"
            class={props.fields.category === value ? `is-chosen ${value}` : undefined}
            aria-pressed={props.fields.category === value}
            onClick={() =>
              props.patch({ category: value, assetType: ASSET_TYPES_BY_CATEGORY[value][0] })
            }
          >
            {label}
          </button>
        ))}
      </div>
    </div>
  );
}

function TypeSelect(props: SectionProps) {
  const types = ASSET_TYPES_BY_CATEGORY[props.fields.category];
  // A stored type outside the list stays chosen rather than being changed behind the user.
  const options = types.includes(props.fields.assetType)
    ? types
    : [props.fields.assetType, ...types];
  return (
    <Field label="Type" wide>
      <select
        class="field-control"
        aria-label="Type"
        value={props.fields.assetType}
        onChange={(event) => props.patch({ assetType: event.currentTarget.value })}
      >
        {options.map((type) => (
          <option key={type} value={type}>
            {type}
          </option>
        ))}
      </select>
    </Field>
  );
}

function KnownTick(props: SectionProps) {
  return (
    <label class="form-tick form-wide">
      <input
        type="checkbox"
        checked={props.fields.valueKnown}
        onChange={(event) => props.patch({ valueKnown: event.currentTarget.checked })}
      />
      I know the current value
    </label>
  );
}

function Prices(props: SectionProps) {
  const { fields, patch } = props;
  return (
    <>
      <Field label="Purchase Price">
        <DecimalField
          label="Purchase Price"
          value={fields.purchasePrice}
          placeholder="0"
          onChange={(purchasePrice) => patch({ purchasePrice })}
        />
      </Field>
      <Field label="Current Value">
        {fields.valueKnown ? (
          <DecimalField
            label="Current Value"
            value={fields.currentValue}
            placeholder="0"
            onChange={(currentValue) => patch({ currentValue })}
          />
        ) : (
          <span class="form-note">{props.look.unknownValue}</span>
        )}
      </Field>
      {!props.look.knownTickLate && <KnownTick {...props} />}
    </>
  );
}

function TypeDetails(props: SectionProps) {
  const { fields, patch } = props;
  if (fields.assetType === 'Property')
    return (
      <Field label={props.look.areaLabel}>
        <DecimalField
          label={props.look.areaLabel}
          value={fields.areaSqm}
          placeholder="e.g. 120"
          onChange={(areaSqm) => patch({ areaSqm })}
        />
      </Field>
    );
  if (fields.assetType !== 'Vehicle') return null;
  return (
    <>
      <Field label="Year">
        <TextInput
          label="Year"
          value={fields.year}
          placeholder="e.g. 2020"
          onChange={(year) => patch({ year })}
        />
      </Field>
      <Field label="Model">
        <TextInput
          label="Model"
          value={fields.model}
          placeholder="e.g. VW Polo 1.0 TSI"
          onChange={(model) => patch({ model })}
        />
      </Field>
      <Field label="Mileage (km)">
        <DecimalField
          label="Mileage (km)"
          value={fields.mileage}
          placeholder="e.g. 45000"
          onChange={(mileage) => patch({ mileage })}
        />
      </Field>
    </>
  );
}

export function AssetFieldSections(
  props: SectionProps & { cards: readonly LinkChoice[]; recurring: RecurringTransaction[] },
) {
  const { fields, patch } = props;
  return (
    <div class="form-grid">
      <input
        type="text"
        class="field-control form-wide"
        aria-label="Asset name"
        placeholder="Asset name (e.g. 2020 VW Polo)"
        value={fields.name}
        onInput={(event) => patch({ name: event.currentTarget.value })}
      />
      <CategoryButtons {...props} />
      <TypeSelect {...props} />
      <Prices {...props} />
      <Field label="Purchase Date">
        <DateInput
          label="Purchase Date"
          value={fields.purchaseDate}
          onChange={(purchaseDate) => patch({ purchaseDate })}
        />
      </Field>
      <Field label="Linked Card (optional)" wide>
        <LinkSelect
          label="Linked Card (optional)"
          noneLabel="No card linked"
          value={fields.accountId}
          choices={props.cards}
          onChange={(accountId) => patch({ accountId })}
        />
      </Field>
      <TypeDetails {...props} />
      <AssetOptionalSections {...props} />
      {props.look.knownTickLate && <KnownTick {...props} />}
      <Field label="Notes (optional)" wide>
        <TextInput
          label="Notes (optional)"
          value={fields.notes}
          placeholder="e.g. Still under warranty"
          onChange={(notes) => patch({ notes })}
        />
      </Field>
    </div>
  );
}
