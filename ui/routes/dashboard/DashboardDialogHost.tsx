// The one modal that hosts the dashboard's creation dialogs; what it shows follows the host
// mode. Its backdrop closes it without saving; each dialog closes it after a successful save.
import type { ComponentChildren } from 'preact';

export type HostMode = 'new-account' | 'income' | 'expense' | 'transfer';

export function DashboardDialogHost(props: {
  mode: HostMode | null;
  onClose: () => void;
  children: ComponentChildren;
}) {
  if (!props.mode) return null;
  return (
    <div class="dialog-host">
      <button type="button" class="dialog-dim" aria-label="Close modal" onClick={props.onClose} />
      <section
        class="dialog-panel host-panel"
        role="dialog"
        aria-modal="true"
        aria-labelledby="host-title"
      >
        {props.children}
      </section>
    </div>
  );
}
