// The labelled number fields of a tool's form: the text as typed, kept to digits and one point
// by the shared money-input filter, with the decimal keypad.
import type { ComponentChildren } from 'preact';
import { DecimalField } from '../../components/DecimalField';

export function ToolField(props: {
  label: string;
  value: string;
  placeholder?: string;
  note?: ComponentChildren;
  onChange: (value: string) => void;
}) {
  return (
    <label class="tool-field">
      <span>{props.label}</span>
      <DecimalField
        label={props.label}
        value={props.value}
        placeholder={props.placeholder}
        onChange={props.onChange}
      />
      {props.note && <small>{props.note}</small>}
    </label>
  );
}

export interface FieldSpec<K extends string> {
  key: K;
  label: string;
  placeholder?: string;
  note?: string;
}

// A run of fields in the order of `specs`.
export function FieldList<K extends string>(props: {
  specs: readonly FieldSpec<K>[];
  values: Record<K, string>;
  onChange: (key: K) => (value: string) => void;
}) {
  return (
    <>
      {props.specs.map((spec) => (
        <ToolField
          key={spec.key}
          label={spec.label}
          placeholder={spec.placeholder}
          note={spec.note}
          value={props.values[spec.key]}
          onChange={props.onChange(spec.key)}
        />
      ))}
    </>
  );
}
