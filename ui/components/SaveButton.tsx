// A save button that reads its busy label ("Saving..." unless told) and is disabled while its
// write runs. Enter in a field of its form presses it (enterSubmits.ts).
import './controls.css';

export function SaveButton(props: {
  label: string;
  busyLabel?: string;
  saving: boolean;
  onClick: () => void;
}) {
  return (
    <button
      type="button"
      class="action-button primary"
      data-submit
      disabled={props.saving}
      onClick={props.onClick}
    >
      {props.saving ? (props.busyLabel ?? 'Saving...') : props.label}
    </button>
  );
}
