// The purpose picker: "No purpose" (the empty value), then the built-in and the user's own
// purposes. A stored purpose that is no longer in the list is offered too, so saving without
// touching the picker keeps it instead of clearing it.
import type { AccountPurpose } from '../../api/referenceLists';

export function PurposeSelect(props: {
  value: string;
  purposes: readonly AccountPurpose[];
  stored: string | null;
  label: string;
  onChange: (value: string) => void;
}) {
  const { purposes, stored } = props;
  const orphan = stored && !purposes.some((purpose) => purpose.value === stored) ? stored : null;
  return (
    <select
      class="field-control"
      aria-label={props.label}
      value={props.value}
      onChange={(event) => props.onChange(event.currentTarget.value)}
    >
      <option value="">No purpose</option>
      {purposes.map((purpose) => (
        <option key={purpose.value} value={purpose.value}>
          {purpose.label}
        </option>
      ))}
      {orphan && <option value={orphan}>{orphan}</option>}
    </select>
  );
}
