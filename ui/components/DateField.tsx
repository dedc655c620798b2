// A date field that names itself while it is empty, as a text field's placeholder does: an empty
// date field shows nothing (emptyDateFields.ts), so a dialog that names its fields by their
// placeholders would leave it blank. The name shows in the field's place while it is empty and
// has no focus.
import './DateField.css';

export function DateField(props: {
  label: string;
  value: string;
  class: string;
  onChange: (date: string) => void;
}) {
  return (
    <span class="date-field">
      <input
        type="date"
        class={props.class}
        aria-label={props.label}
        title={props.label}
        value={props.value}
        onInput={(event) => props.onChange(event.currentTarget.value)}
      />
      <span class="date-field-name" aria-hidden="true">
        {props.label}
      </span>
    </span>
  );
}
