// The money field every page uses: a text field with the decimal keyboard whose text the shared
// filter keeps to what the core's reading of an amount needs. The text goes to the core as it
// is; the page never reads it as a number (see lib/moneyText.ts).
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
