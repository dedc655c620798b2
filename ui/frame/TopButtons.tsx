// The buttons at the top right: the glossary (on the dashboard only) and the bell with the
// number of active alerts. They stay above a popover's layer, so pressing one while the other
// popover is open switches straight over.
import { Icon } from '../components/icons';
import { GlossaryPopover } from './GlossaryPopover';
import { NotificationsPopover } from './NotificationsPopover';
import type { AppAlert } from '../api/alerts';

export type OpenPopover = 'none' | 'glossary' | 'notifications';

export function TopButtons(props: {
  path: string;
  alerts: readonly AppAlert[];
  open: OpenPopover;
  onOpen: (popover: OpenPopover) => void;
  onDismiss: (key: string) => void;
}) {
  const { open, onOpen } = props;
  const toggle = (popover: OpenPopover) => onOpen(open === popover ? 'none' : popover);
  const close = () => onOpen('none');
  return (
    <>
      <div class="top-buttons">
        {props.path === '/' && (
          <button
            type="button"
            class="icon-button"
            aria-label="Financial terms glossary"
            title="Financial terms glossary"
            aria-expanded={open === 'glossary'}
            onClick={() => toggle('glossary')}
          >
            <Icon name="info" />
          </button>
        )}
        <button
          type="button"
          class="icon-button"
          aria-label="Notifications"
          title="Notifications"
          aria-expanded={open === 'notifications'}
          onClick={() => toggle('notifications')}
        >
          <Icon name="bell" />
          {props.alerts.length > 0 && <span class="badge">{props.alerts.length}</span>}
        </button>
      </div>
      {open === 'glossary' && <GlossaryPopover onClose={close} />}
      {open === 'notifications' && (
        <NotificationsPopover alerts={props.alerts} onClose={close} onDismiss={props.onDismiss} />
      )}
    </>
  );
}
