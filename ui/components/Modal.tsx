// A dialog over the page: the dimmed backdrop, which closes it, and its panel, labelled by a
// heading inside or by a name of its own. Every dialog behaves alike at the keyboard:
// - it opens with the focus inside: on the element the dialog marks `data-autofocus` (a
//   confirmation's safe button), else on its first field that is not an empty date (WebKit draws
//   today's date in a focused empty date field), else on its first control; a dialog that
//   focuses a field of its own choice keeps it;
// - Tab and Shift+Tab go round its controls and never leave it (focusEdges.tsx);
// - Enter in a field submits its form (enterSubmits.ts), Escape closes it as the backdrop does;
// - once closed, the focus goes back to what opened it, so the next Tab goes on from there.
//
// Every dialog is drawn in the frame's dialog layer, outside the page that opens it, so no
// page's styles can reach a shared dialog or its backdrop; the layer lies inside the frame, so
// the lock screen still hides dialogs and makes them inert with the pages.
import type { ComponentChildren } from 'preact';
import { createPortal } from 'preact/compat';
import { useLayoutEffect, useRef } from 'preact/hooks';
import { Backdrop } from './Backdrop';
import { CloseButton } from './CloseButton';
import { FocusEdge, tabStops } from './focusEdges';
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
  // Read while the dialog is first drawn, before anything inside takes the focus.
  const opener = useRef(document.activeElement);
  useLayoutEffect(() => {
    focusOnOpen(panel.current);
    return () => giveFocusBack(opener.current);
  }, []);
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
        tabIndex={-1}
      >
        <FocusEdge end="start" />
        {props.children}
        <FocusEdge end="end" />
      </section>
    </div>,
    document.getElementById(DIALOG_LAYER_ID) ?? document.body,
  );
}

const FIELDS = 'input:not([type="hidden"]):not(:disabled), select:not(:disabled), textarea:not(:disabled)';

const isEmptyDate = (field: Element) =>
  field instanceof HTMLInputElement && field.type === 'date' && field.value === '';

const firstField = (within: HTMLElement) =>
  [...within.querySelectorAll<HTMLElement>(FIELDS)].find((field) => !isEmptyDate(field));

export function focusFirstField(within: HTMLElement | null) {
  if (!within || within.contains(document.activeElement)) return;
  firstField(within)?.focus();
}

function focusOnOpen(panel: HTMLElement | null) {
  if (!panel || panel.contains(document.activeElement)) return;
  const chosen =
    panel.querySelector<HTMLElement>('[data-autofocus]') ?? firstField(panel) ?? tabStops(panel)[0];
  (chosen ?? panel).focus();
}

// Back to the control that opened the dialog. When that is gone (the row it stood on was
// deleted), the focus is lost with the panel, and lostFocus.ts takes it to where the user is.
function giveFocusBack(opener: Element | null) {
  if (opener instanceof HTMLElement && opener.isConnected) opener.focus({ preventScroll: true });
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
