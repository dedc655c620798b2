// A dialog over the page: the dimmed backdrop, which closes it, and its panel, labelled by a
// heading inside or by a name of its own. Escape closes it as the backdrop does, and it opens
// with its first field focused, so that typing at once goes somewhere (a dialog that focuses a
// field of its own choice keeps it).
//
// Every dialog is drawn in the frame's dialog layer, outside the page that opens it, so no
// page's styles can reach a shared dialog or its backdrop; the layer lies inside the frame, so
// the lock screen still hides dialogs and makes them inert with the pages.
import type { ComponentChildren } from 'preact';
import { createPortal } from 'preact/compat';
import { useLayoutEffect, useRef } from 'preact/hooks';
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
  onClose: () => void;
  children: ComponentChildren;
}) {
  useModal(props.onClose, { closeOnEscape: true });
  const panel = useRef<HTMLElement>(null);
  useLayoutEffect(() => focusFirstField(panel.current), []);
  return createPortal(
    <div class="dialog-host">
      <Backdrop dim label={props.dimLabel} onClose={props.onClose} />
      <section
        ref={panel}
        class={props.class ? `dialog-panel ${props.class}` : 'dialog-panel'}
        role={props.role ?? 'dialog'}
        aria-modal="true"
        aria-labelledby={props.labelledBy}
        aria-label={props.label}
      >
        {props.children}
      </section>
    </div>,
    document.getElementById(DIALOG_LAYER_ID) ?? document.body,
  );
}

const FIELDS = 'input:not([type="hidden"]):not(:disabled), select:not(:disabled), textarea:not(:disabled)';

export function focusFirstField(within: HTMLElement | null) {
  if (!within || within.contains(document.activeElement)) return;
  within.querySelector<HTMLElement>(FIELDS)?.focus();
}

// The element of the frame that holds every open dialog.
export const DIALOG_LAYER_ID = 'dialog-layer';
export function DialogLayer() {
  return <div class="dialog-layer" id={DIALOG_LAYER_ID} />;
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
