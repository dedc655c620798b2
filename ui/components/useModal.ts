// What closes an open dialog or popover besides its own buttons and its backdrop: Escape
// anywhere in the window for those that take it, and, for a popover that lays no layer over the
// page, a press anywhere outside its panel. Such a press still reaches what it lands on. The
// newest onClose is the one called, so callers may pass a fresh function on every render.
import type { RefObject } from 'preact';
import { useLayoutEffect, useRef } from 'preact/hooks';

export interface Dismissal {
  closeOnEscape?: boolean;
  // The panel of a popover that closes on any press outside it.
  outsideOf?: RefObject<HTMLElement | null>;
}

// The open dialogs and popovers that Escape closes, oldest first: one Escape closes only the
// newest, so a confirmation over a dialog leaves the dialog open.
const escapable: RefObject<() => void>[] = [];

function onEscape(event: KeyboardEvent) {
  // A field that handles Escape itself (an inline editor) has had its say.
  if (event.key !== 'Escape' || event.defaultPrevented) return;
  escapable.at(-1)?.current?.();
}

export function useModal(onClose: () => void, dismissal: Dismissal) {
  const close = useRef(onClose);
  close.current = onClose;
  const { closeOnEscape = false, outsideOf } = dismissal;
  // Attached before the dialog is first painted: a key pressed as soon as it shows counts.
  useLayoutEffect(() => {
    const outside = (event: Event) => {
      if (!outsideOf?.current?.contains(event.target as Node)) close.current();
    };
    if (closeOnEscape) {
      if (escapable.length === 0) document.addEventListener('keydown', onEscape);
      escapable.push(close);
    }
    if (outsideOf) document.addEventListener('pointerdown', outside, true);
    return () => {
      const index = escapable.indexOf(close);
      if (index >= 0) escapable.splice(index, 1);
      if (closeOnEscape && escapable.length === 0) document.removeEventListener('keydown', onEscape);
      document.removeEventListener('pointerdown', outside, true);
    };
  }, [closeOnEscape, outsideOf]);
}
