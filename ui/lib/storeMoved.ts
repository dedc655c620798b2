// A write refused because the record its page showed is gone or was changed meanwhile (in
// another window, by a restore): the core says "This ... no longer exists." or "This ... was
// changed; the list is refreshed.", and every read on screen is made again, so the page shows
// what the store holds before the user acts on it again.
import { useEffect, useRef } from 'preact/hooks';

const STALE = /(?:was|were) changed; the list is refreshed\.$|no longer exists?\.$/;

export function isStaleRefusal(text: string): boolean {
  return STALE.test(text);
}

const listeners = new Set<() => unknown>();
let reading = false;

// Tells every read on screen that the store has moved on from what it showed. A read that is
// itself refused so (a record's page whose record is gone) tells no one again while the reads
// it set off are under way, or it would set them off without end.
export function storeMoved(): void {
  if (reading) return;
  reading = true;
  Promise.allSettled([...listeners].map((listener) => listener())).finally(() => {
    reading = false;
  });
}

// Runs `reload` each time a write is refused because what was shown is gone or changed.
export function useReloadWhenStoreMoved(reload: () => unknown): void {
  const latest = useRef(reload);
  latest.current = reload;
  useEffect(() => {
    const listener = () => latest.current();
    listeners.add(listener);
    return () => {
      listeners.delete(listener);
    };
  }, []);
}
