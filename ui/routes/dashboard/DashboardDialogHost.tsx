// The one modal that hosts the dashboard's creation dialogs; what it shows follows the host
// mode. Its backdrop closes it without saving; each dialog closes it after a successful save.
import type { ComponentChildren } from 'preact';
import { Modal } from '../../components/Modal';

export type HostMode = 'new-account' | 'income' | 'expense' | 'transfer';

export function DashboardDialogHost(props: {
  mode: HostMode | null;
  onClose: () => void;
  children: ComponentChildren;
}) {
  if (!props.mode) return null;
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
