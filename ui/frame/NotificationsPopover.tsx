import { Popover } from './Popover';
import type { AppAlert } from './services';

export function NotificationsPopover(props: { alerts: readonly AppAlert[]; onClose: () => void }) {
  return (
    <Popover title="Notifications" layerLabel="Close notifications" onClose={props.onClose}>
      {props.alerts.length === 0 && (
        <p class="popover-empty">Nothing needs your attention right now.</p>
      )}
    </Popover>
  );
}
