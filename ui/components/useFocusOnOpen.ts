// The element that takes the focus when it appears, or each time `open` turns true: the first
// field of a dialog, an inline editor (so that leaving it commits), the PIN field.
import { useEffect, useRef } from 'preact/hooks';

export function useFocusOnOpen<T extends HTMLElement>(open = true) {
  const element = useRef<T>(null);
  useEffect(() => {
    if (open) element.current?.focus();
  }, [open]);
  return element;
}
