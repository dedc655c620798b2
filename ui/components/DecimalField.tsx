// A money, rate or points field: the text as typed, kept to digits and one point by the
// money-input filter, so what reaches the core's check is what the user sees.
import type { Ref } from 'preact';
import { sanitizeDecimalInput } from '../lib/decimalInput';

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
  return (
    <input
      type="text"
      inputMode="decimal"
      class={props.class ?? 'field-control'}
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
