// The end of a planning dialog's form: the inline message, when there is one, and the submit
// button, disabled while the save runs.
export function DialogSubmit(props: { message: string; saving: boolean; label: string }) {
  return (
    <>
      {props.message && (
        <p class="dialog-message" role="alert">
          {props.message}
        </p>
      )}
      <button type="submit" class="action-button primary" disabled={props.saving}>
        {props.label}
      </button>
    </>
  );
}
