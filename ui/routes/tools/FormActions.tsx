// The foot of a tool's form: its message, then the save button (when the tool saves) and
// "Clear".
export function FormActions(props: {
  message?: string;
  saveLabel?: string;
  saving?: boolean;
  onSave?: () => void;
  onClear: () => void;
}) {
  return (
    <>
      {props.message && (
        <p class="tool-message" role="alert">
          {props.message}
        </p>
      )}
      <div class="tool-actions">
        {props.onSave && (
          <button type="button" class="tool-primary" disabled={props.saving} onClick={props.onSave}>
            {props.saveLabel ?? 'Save Scenario'}
          </button>
        )}
        <button type="button" title="Clear this form" onClick={props.onClear}>
          Clear
        </button>
      </div>
    </>
  );
}
