// A confirmation over the page; the backdrop cancels like the "Cancel" button.
import { useState } from 'preact/hooks';

export interface ConfirmProps {
  title: string;
  text: string;
  confirmLabel: string;
  onConfirm: () => Promise<void>;
  onClose: () => void;
}

export function ConfirmDialog(props: ConfirmProps) {
  const [busy, setBusy] = useState(false);

  async function confirm() {
    setBusy(true);
    try {
      await props.onConfirm();
    } finally {
      setBusy(false);
    }
  }

  return (
    <div class="dialog-host">
      <button type="button" class="dialog-dim" aria-label="Cancel" onClick={props.onClose} />
      <section class="dialog-panel tx-confirm" role="alertdialog" aria-modal="true" aria-label={props.title}>
        <h2>{props.title}</h2>
        <p>{props.text}</p>
        <div class="tx-dialog-actions">
          <button type="button" class="tx-secondary" onClick={props.onClose}>
            Cancel
          </button>
          <button type="button" class="tx-danger" disabled={busy} onClick={confirm}>
            {props.confirmLabel}
          </button>
        </div>
      </section>
    </div>
  );
}
