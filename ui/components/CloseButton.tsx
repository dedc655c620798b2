// The cross in a dialog's or popover's header.
import { Icon } from './icons';

export function CloseButton(props: { label?: string; size?: number; onClose: () => void }) {
  return (
    <button
      type="button"
      class="icon-button small"
      aria-label={props.label ?? 'Close'}
      onClick={props.onClose}
    >
      <Icon name="close" size={props.size ?? 16} />
    </button>
  );
}
