// The column of toasts at the top centre. A toast that has expired stays on screen for the
// length of its leaving animation, then goes.
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { Icon } from '../components/icons';
import { useToasts, type Toast } from '../lib/toast';

const LEAVE_MS = 200;

interface Shown {
  toast: Toast;
  leaving: boolean;
}

function useLeavingToasts(current: readonly Toast[]): Shown[] {
  const [shown, setShown] = useState<Shown[]>([]);
  const timers = useRef(new Map<number, number>());

  // Before the next paint, so a toast starts leaving in the same frame its time runs out.
  useLayoutEffect(() => {
    const ids = new Set(current.map((toast) => toast.id));
    setShown((before) => {
      const kept = before.map((item) =>
        ids.has(item.toast.id) || item.leaving ? item : { ...item, leaving: true },
      );
      const known = new Set(before.map((item) => item.toast.id));
      const added = current.filter((toast) => !known.has(toast.id));
      return [...kept, ...added.map((toast) => ({ toast, leaving: false }))];
    });
  }, [current]);

  useEffect(() => {
    for (const item of shown) {
      if (!item.leaving || timers.current.has(item.toast.id)) continue;
      const id = item.toast.id;
      timers.current.set(
        id,
        window.setTimeout(() => {
          timers.current.delete(id);
          setShown((before) => before.filter((other) => other.toast.id !== id));
        }, LEAVE_MS),
      );
    }
  }, [shown]);

  useEffect(() => () => timers.current.forEach((timer) => clearTimeout(timer)), []);
  return shown;
}

export function ToastHost() {
  const shown = useLeavingToasts(useToasts());
  return (
    <div class="toast-host">
      {shown.map(({ toast, leaving }) => (
        <div
          key={toast.id}
          class={`toast toast-${toast.kind}${leaving ? ' leaving' : ''}`}
          role={toast.kind === 'success' ? 'status' : 'alert'}
        >
          <Icon name={toast.kind === 'success' ? 'check' : 'close'} size={16} />
          <span>{toast.message}</span>
        </div>
      ))}
    </div>
  );
}
