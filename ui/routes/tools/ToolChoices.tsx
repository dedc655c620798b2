// The choice fields of the tools' forms: a labelled pick list and an on/off switch.
import type { ComponentChildren } from 'preact';

export interface Option {
  value: string;
  label: string;
}

export function ToolSelect(props: {
  label: string;
  value: string;
  options: readonly Option[];
  note?: ComponentChildren;
  onChange: (value: string) => void;
}) {
  return (
    <label class="tool-field">
      <span>{props.label}</span>
      <select
        class="field-control"
        aria-label={props.label}
        value={props.value}
        onChange={(event) => props.onChange(event.currentTarget.value)}
      >
        {props.options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
      {props.note && <small>{props.note}</small>}
    </label>
  );
}

export function ToolSwitch(props: {
  label: string;
  on: boolean;
  onChange: (on: boolean) => void;
}) {
  return (
    <label class="tool-switch">
      <input
        type="checkbox"
        role="switch"
        checked={props.on}
        onChange={(event) => props.onChange(event.currentTarget.checked)}
      />
      {props.label}
    </label>
  );
}
