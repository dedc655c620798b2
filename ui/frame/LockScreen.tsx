// The full-window lock: the PIN field over the large breathing letters of the wordmark. It is
// created afresh each time the window locks, with an empty entry and no error. The PIN field
// holds the focus: when the lock shows, whenever the window takes the focus back and whenever
// the focus would go elsewhere; Tab stays within the lock. Once unlocked, the focus goes back to
// where it was, so an entry broken off by the lock goes on where it stopped.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { FocusEdge } from '../components/focusEdges';
import { useFocusOnOpen } from '../components/useFocusOnOpen';
import { PIN_MAX_DIGITS, PIN_MIN_DIGITS, pinDigits, verifyPin } from '../api/pin';

const KEY_EVENTS = ['keydown', 'keyup', 'keypress'] as const;

// Keys meant for the pages behind never reach them: a key outside the lock screen stops at the
// window, one inside it stops at the lock screen.
function useKeysKeptFromPages(layer: { current: HTMLElement | null }) {
  useEffect(() => {
    const keep = (event: Event) => {
      if (!layer.current?.contains(event.target as Node)) event.stopImmediatePropagation();
    };
    for (const name of KEY_EVENTS) window.addEventListener(name, keep, true);
    return () => {
      for (const name of KEY_EVENTS) window.removeEventListener(name, keep, true);
    };
  }, []);
}

// Keeps the focus on the PIN field while the lock shows, and gives it back afterwards.
function useFocusKept(
  field: { current: HTMLInputElement | null },
  layer: { current: HTMLElement | null },
) {
  const before = useRef(document.activeElement);
  useLayoutEffect(() => {
    const toField = () => field.current?.focus();
    const stray = (event: FocusEvent) => {
      if (!layer.current?.contains(event.target as Node)) toField();
    };
    window.addEventListener('focus', toField);
    document.addEventListener('focusin', stray);
    return () => {
      window.removeEventListener('focus', toField);
      document.removeEventListener('focusin', stray);
      const previous = before.current;
      // The pages are inert until the frame's next render; the focus goes back after it.
      if (!(previous instanceof HTMLElement) || previous === document.body) return;
      requestAnimationFrame(() => {
        if (previous.isConnected) previous.focus({ preventScroll: true });
      });
    };
  }, []);
}

export function LockScreen(props: { onUnlock: () => void }) {
  const [entry, setEntry] = useState('');
  const [error, setError] = useState('');
  const [checking, setChecking] = useState(false);
  const running = useRef(false);
  const field = useFocusOnOpen<HTMLInputElement>();
  const layer = useRef<HTMLDivElement>(null);

  useKeysKeptFromPages(layer);
  useFocusKept(field, layer);

  const onInput = (event: Event) => {
    const input = event.currentTarget as HTMLInputElement;
    const digits = pinDigits(input.value);
    // Written back at once: when a letter is dropped the state does not change, so no render
    // would remove it from the field.
    input.value = digits;
    setEntry(digits);
    setError('');
  };

  const submit = async (event: Event) => {
    event.preventDefault();
    if (entry.length < PIN_MIN_DIGITS || running.current) return;
    running.current = true;
    setChecking(true);
    setError('');
    try {
      if (await verifyPin(entry)) {
        setEntry('');
        props.onUnlock();
        return;
      }
      setEntry('');
      setError('Incorrect PIN');
    } catch (refusal) {
      setError(`Couldn't check the PIN: ${String(refusal)}`);
    }
    running.current = false;
    setChecking(false);
    field.current?.focus();
  };

  return (
    <div
      class="lock-screen"
      ref={layer}
      role="dialog"
      aria-modal="true"
      aria-labelledby="lock-caption"
      onKeyDown={(event) => event.stopPropagation()}
      onKeyUp={(event) => event.stopPropagation()}
    >
      <FocusEdge end="start" />
      <div class="lock-letters" aria-hidden="true">
        {'QUOR'.split('').map((letter) => (
          <span key={letter}>{letter}</span>
        ))}
      </div>
      <form class="lock-form" onSubmit={submit}>
        <p id="lock-caption" class="lock-caption">
          Enter PIN to unlock
        </p>
        <input
          ref={field}
          class="lock-field"
          type="password"
          inputMode="numeric"
          maxLength={PIN_MAX_DIGITS}
          autoComplete="off"
          placeholder="••••"
          aria-labelledby="lock-caption"
          value={entry}
          onInput={onInput}
        />
        {error && (
          <p class="lock-error" role="alert">
            {error}
          </p>
        )}
        <button
          type="submit"
          class="button-primary lock-button"
          disabled={entry.length < PIN_MIN_DIGITS || checking}
        >
          {checking ? 'Checking...' : 'Unlock'}
        </button>
      </form>
      <FocusEdge end="end" />
    </div>
  );
}
