// The layer under a dialog or popover that covers the rest of the window: a press on it only
// closes what it lies over, and never reaches the page. A dialog's is dimmed; a popover's is
// clear.
export function Backdrop(props: { dim?: boolean; label: string; onClose: () => void }) {
  return (
    <button
      type="button"
      class={props.dim ? 'dialog-dim' : 'popover-layer'}
      aria-label={props.label}
      onClick={props.onClose}
    />
  );
}
