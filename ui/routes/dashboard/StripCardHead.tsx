// A strip card's name, type badge, business mark and purpose chip; pressing the name, the badge
// or the chip opens its editor in its place.
import { Icon } from '../../components/icons';
import { useFocusOnOpen } from '../../components/useFocusOnOpen';
import type { EditField, InlineEditing } from './useInlineEdit';
import type { AccountType } from '../../api/cardEditing';
import type { AccountWithBalance } from '../../api/ledgerTypes';
import type { AccountPurpose } from '../../api/referenceLists';

export interface HeadProps {
  card: AccountWithBalance;
  purposeLabel: string | null;
  types: readonly AccountType[];
  purposes: readonly AccountPurpose[];
  editing: InlineEditing;
}

function editedValue(props: HeadProps, field: EditField): string | null {
  const { edit } = props.editing;
  return edit && edit.card.id === props.card.id && edit.field === field ? edit.value : null;
}

function NameEditor(props: { value: string; editing: InlineEditing }) {
  const { editing } = props;
  const field = useFocusOnOpen<HTMLInputElement>();
  return (
    <input
      type="text"
      class="inline-editor name-editor"
      aria-label="Card name"
      value={props.value}
      ref={field}
      onInput={(event) => editing.change(event.currentTarget.value)}
      onKeyDown={(event) => {
        if (event.key === 'Enter') editing.commit();
        if (event.key === 'Escape') editing.cancel();
      }}
      onBlur={() => editing.commit()}
    />
  );
}

function SelectEditor(props: {
  label: string;
  value: string;
  options: readonly { value: string; label: string }[];
  noneLabel?: string;
  editing: InlineEditing;
}) {
  const field = useFocusOnOpen<HTMLSelectElement>();
  return (
    <select
      class="inline-editor"
      aria-label={props.label}
      value={props.value}
      ref={field}
      onChange={(event) => props.editing.commit(event.currentTarget.value)}
      onBlur={() => props.editing.commit()}
      onKeyDown={(event) => event.key === 'Escape' && props.editing.cancel()}
    >
      {props.noneLabel !== undefined && <option value="">{props.noneLabel}</option>}
      {props.options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}

function PurposeChipButton(props: HeadProps) {
  const value = editedValue(props, 'purpose');
  if (value !== null)
    return (
      <SelectEditor
        label="Purpose"
        value={value}
        options={props.purposes}
        noneLabel="No purpose"
        editing={props.editing}
      />
    );
  const label = props.card.purpose ? (props.purposeLabel ?? props.card.purpose) : null;
  return (
    <button
      type="button"
      class={label ? 'strip-purpose' : 'strip-purpose is-empty'}
      title="Click to set purpose"
      onClick={() => props.editing.open(props.card, 'purpose')}
    >
      {label ?? '+ Purpose'}
    </button>
  );
}

export function StripCardHead(props: HeadProps) {
  const { card, editing } = props;
  const name = editedValue(props, 'name');
  const type = editedValue(props, 'type');
  return (
    <>
      <div class="strip-head">
        {name !== null ? (
          <NameEditor value={name} editing={editing} />
        ) : (
          <button
            type="button"
            class="strip-name"
            title="Click to rename"
            onClick={() => editing.open(card, 'name')}
          >
            {card.name}
          </button>
        )}
        {type !== null ? (
          <SelectEditor label="Account type" value={type} options={props.types} editing={editing} />
        ) : (
          <button
            type="button"
            class="strip-type"
            title="Click to change type"
            onClick={() => editing.open(card, 'type')}
          >
            {card.type}
          </button>
        )}
        {card.segment === 'business' && (
          <span class="business-mark" title="Business account" aria-label="Business account">
            <Icon name="briefcase" size={13} />
          </span>
        )}
      </div>
      <PurposeChipButton {...props} />
    </>
  );
}
