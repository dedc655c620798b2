// A money, rate or points field: the text as typed, kept to digits and one point by the
// money-input filter, so what reaches the core's check is what the user sees.
import { sanitizeDecimalInput } from '../lib/decimalInput';

export function DecimalField(props: {
  label: string;
  value: string;
  placeholder?: string;
  onChange: (value: string) => void;
}) {
  return (
    <input
      type="text"
      inputMode="decimal"
      class="field-control"
      aria-label={props.label}
      placeholder={props.placeholder}
      value={props.value}
      onInput={(event) => {
        sanitizeDecimalInput(event);
        props.onChange(event.currentTarget.value);
      }}
    />
  );
}
