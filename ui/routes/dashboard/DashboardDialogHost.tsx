// The one modal that hosts the dashboard's creation dialogs; the page chooses what it shows. Its
// backdrop closes it without saving; each dialog closes it after a successful save.
import type { ComponentChildren } from 'preact';
import { Modal } from '../../components/Modal';

export function DashboardDialogHost(props: {
  open: boolean;
  onClose: () => void;
  children: ComponentChildren;
}) {
  if (!props.open) return null;
  return (
    <Modal
      class="host-panel"
      dimLabel="Close modal"
      labelledBy="host-title"
      onClose={props.onClose}
    >
      {props.children}
    </Modal>
  );
}
