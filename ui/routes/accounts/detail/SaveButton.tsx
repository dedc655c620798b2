// A save button that reads "Saving..." and is disabled while its write runs.
export function SaveButton(props: { label: string; saving: boolean; onClick: () => void }) {
  return (
    <button
      type="button"
      class="action-button primary"
      disabled={props.saving}
      onClick={props.onClick}
    >
      {props.saving ? 'Saving...' : props.label}
    </button>
  );
}
