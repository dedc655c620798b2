// The active notifications under the bell. A row links to its page; its dismiss button is not
// part of the row, so dismissing keeps the popover open and follows no link.
import { Icon } from '../components/icons';
import { Link } from '../components/Link';
import { Popover } from './Popover';
import type { AppAlert } from '../api/alerts';

function AlertRow(props: { alert: AppAlert; onClose: () => void; onDismiss: () => void }) {
  const { alert } = props;
  return (
    <li class={`alert-row alert-${alert.severity}`}>
      <span class="alert-follow" onClick={props.onClose}>
        <Link href={alert.href || '/'} class="alert-link">
          <span class="alert-title">{alert.title}</span>
          <span class="alert-detail">{alert.detail}</span>
        </Link>
      </span>
      <button
        type="button"
        class="icon-button small alert-dismiss"
        aria-label="Dismiss"
        title="Dismiss"
        onClick={props.onDismiss}
      >
        <Icon name="close" size={14} />
      </button>
    </li>
  );
}

export function NotificationsPopover(props: {
  alerts: readonly AppAlert[];
  onClose: () => void;
  onDismiss: (key: string) => void;
}) {
  const { alerts } = props;
  const count = alerts.length > 0 && <span class="popover-count">{alerts.length} active</span>;
  return (
    <Popover
      title="Notifications"
      layerLabel="Close notifications"
      onClose={props.onClose}
      aside={count}
    >
      {alerts.length === 0 ? (
        <p class="popover-empty">Nothing needs your attention right now.</p>
      ) : (
        <ul class="popover-list alert-list">
          {alerts.map((alert) => (
            <AlertRow
              key={alert.key}
              alert={alert}
              onClose={props.onClose}
              onDismiss={() => props.onDismiss(alert.key)}
            />
          ))}
        </ul>
      )}
    </Popover>
  );
}
