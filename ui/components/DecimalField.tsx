// The money field every page uses: a text field with the decimal keyboard whose text the shared
// filter keeps to what the core's reading of an amount needs. The text goes to the core as it
// is; the page never reads it as a number (see lib/moneyText.ts). A text the core reads as no
// number ("1,2,3") or as too large is marked invalid on the field itself, so that a figure left
// out for it, or a refused save, points at the field to mend.
import type { Ref } from 'preact';
import { sanitizeDecimalInput } from '../lib/decimalInput';
import { useFieldNumber } from '../api/moneyText';
import './controls.css';

export function DecimalField(props: {
  label: string;
  value: string;
  placeholder?: string;
  title?: string;
  // The field's look: the page's own field class.
  class?: string;
  inputRef?: Ref<HTMLInputElement>;
  onChange: (value: string) => void;
}) {
  const read = useFieldNumber(props.value);
  const invalid = read !== null && Number.isNaN(read);
  return (
    <input
      type="text"
      inputMode="decimal"
      class={`${props.class ?? 'field-control'} money-field`}
      aria-invalid={invalid ? 'true' : undefined}
      aria-label={props.label}
      placeholder={props.placeholder}
      title={props.title}
      ref={props.inputRef}
      value={props.value}
      onInput={(event) => {
        sanitizeDecimalInput(event);
        props.onChange(event.currentTarget.value);
      }}
    />
  );
}
