// A dialog over the page: the dimmed backdrop, which closes it, and its panel, labelled by a
// heading inside or by a name of its own. Escape closes only the dialogs that ask for it.
import type { ComponentChildren } from 'preact';
import { Backdrop } from './Backdrop';
import { CloseButton } from './CloseButton';
import { Icon, type IconName } from './icons';
import { useModal } from './useModal';

export function Modal(props: {
  // The panel's own class beside "dialog-panel".
  class?: string;
  role?: 'dialog' | 'alertdialog';
  // What a press on the backdrop does, for assistive technology.
  dimLabel: string;
  labelledBy?: string;
  label?: string;
  closeOnEscape?: boolean;
  onClose: () => void;
  children: ComponentChildren;
}) {
  useModal(props.onClose, { closeOnEscape: props.closeOnEscape });
  return (
    <div class="dialog-host">
      <Backdrop dim label={props.dimLabel} onClose={props.onClose} />
      <section
        class={props.class ? `dialog-panel ${props.class}` : 'dialog-panel'}
        role={props.role ?? 'dialog'}
        aria-modal="true"
        aria-labelledby={props.labelledBy}
        aria-label={props.label}
      >
        {props.children}
      </section>
    </div>
  );
}

// A dialog's title row: an optional icon, the heading that names the dialog, and the cross.
export function DialogHeader(props: {
  titleId: string;
  title: string;
  icon?: IconName;
  onClose: () => void;
}) {
  return (
    <header class="dialog-header">
      {props.icon && <Icon name={props.icon} />}
      <h2 id={props.titleId}>{props.title}</h2>
      <CloseButton onClose={props.onClose} />
    </header>
  );
}
