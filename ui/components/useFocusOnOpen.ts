// The element that takes the focus when it appears, or each time `open` turns true: the first
// field of a dialog, an inline editor (so that leaving it commits), the PIN field. The focus moves
// as the element is put on the page, before the next key or click is handled: moved after the
// paint, a key pressed at once reached what had the focus before.
import { useLayoutEffect, useRef } from 'preact/hooks';

export function useFocusOnOpen<T extends HTMLElement>(open = true) {
  const element = useRef<T>(null);
  useLayoutEffect(() => {
    if (open) element.current?.focus();
  }, [open]);
  return element;
}
