// Whether the window is in use: focused and shown. What only decorates (the wordmark's breath)
// rests otherwise, so a window left open in the background costs no processor time.
import { useEffect, useState } from 'preact/hooks';

const active = () => document.hasFocus() && document.visibilityState === 'visible';

export function useWindowActive(): boolean {
  const [isActive, setActive] = useState(active);
  useEffect(() => {
    const follow = () => setActive(active());
    window.addEventListener('focus', follow);
    window.addEventListener('blur', follow);
    document.addEventListener('visibilitychange', follow);
    return () => {
      window.removeEventListener('focus', follow);
      window.removeEventListener('blur', follow);
      document.removeEventListener('visibilitychange', follow);
    };
  }, []);
  return isActive;
}
