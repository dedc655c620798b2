// A question before something that cannot be undone: Cancel, Escape and the backdrop leave it; the
// confirming button stays disabled while its action runs. It opens with the focus on Cancel, so
// an Enter pressed at once leaves everything as it was. Each page dresses it in the classes of its
// own buttons; the dialog is drawn outside the page, so only those classes reach it.
import { useWriteGuard } from '../lib/saving';
import { Modal } from './Modal';

export interface ConfirmLook {
  panel: string;
  actions: string;
  cancel: string;
  confirm: string;
}

export interface ConfirmProps {
  title: string;
  text: string;
  confirmLabel: string;
  look: ConfirmLook;
  onConfirm: () => Promise<void>;
  onClose: () => void;
}

export function ConfirmDialog(props: ConfirmProps) {
  const { look } = props;
  const confirming = useWriteGuard();
  const busy = confirming.busy;
  const confirm = () => confirming.run(props.onConfirm);

  return (
    <Modal
      class={look.panel}
      role="alertdialog"
      dimLabel="Cancel"
      labelledBy="confirm-title"
      onClose={props.onClose}
    >
      <h2 id="confirm-title">{props.title}</h2>
      <p>{props.text}</p>
      <div class={look.actions}>
        <button type="button" class={look.cancel} data-autofocus onClick={props.onClose}>
          Cancel
        </button>
        <button type="button" class={look.confirm} disabled={busy} onClick={confirm}>
          {props.confirmLabel}
        </button>
      </div>
    </Modal>
  );
}
