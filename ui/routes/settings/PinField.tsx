// A PIN field of the Security card: hidden as typed, a numeric keypad where there is one, and
// only digits kept, at most eight, as on the lock screen.
import { pinDigits, PIN_MAX_DIGITS } from '../../api/pin';

export function PinField(props: {
  label: string;
  placeholder: string;
  value: string;
  onDigits: (digits: string) => void;
}) {
  return (
    <label class="settings-pin-field">
      {props.label}
      <input
        class="settings-field"
        type="password"
        inputMode="numeric"
        maxLength={PIN_MAX_DIGITS}
        autoComplete="off"
        placeholder={props.placeholder}
        value={props.value}
        onInput={(event) => {
          const input = event.currentTarget;
          const digits = pinDigits(input.value);
          // Written back at once: when a letter is dropped the value does not change, so no
          // render would take it out of the field.
          input.value = digits;
          props.onDigits(digits);
        }}
      />
    </label>
  );
}
