// A save button that reads its busy label ("Saving..." unless told) and is disabled while its
// write runs.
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
      disabled={props.saving}
      onClick={props.onClick}
    >
      {props.saving ? (props.busyLabel ?? 'Saving...') : props.label}
    </button>
  );
}
