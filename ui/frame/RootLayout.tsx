// The frame around every page, in document order: the wordmark, the top-right buttons, the
// main area, the dock, the footer and the toasts. It is created once and lives until the
// window closes; moving between pages only swaps the main area.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { usePath } from '../lib/router';
import { copyrightLine } from './copyright';
import { Dock } from './Dock';
import { INITIAL_LOCK, LockTriggers } from './lock';
import { PageOutlet } from './PageOutlet';
import { refreshAlerts, type AppAlert } from './services';
import { startFrame } from './startup';
import { ToastHost } from './ToastHost';
import { TopButtons, type OpenPopover } from './TopButtons';
import { Wordmark } from './Wordmark';

export function RootLayout() {
  const path = usePath();
  const [popover, setPopover] = useState<OpenPopover>('none');
  const [alerts, setAlerts] = useState<readonly AppAlert[]>([]);
  const [lock, setLock] = useState(INITIAL_LOCK);
  const triggers = useMemo(() => new LockTriggers(setLock), []);
  const main = useRef<HTMLElement>(null);
  const mounted = useRef(false);

  useEffect(() => startFrame(triggers, setAlerts), [triggers]);

  // The mount already refreshed the alerts; each later page change refreshes them again.
  useEffect(() => {
    if (!mounted.current) {
      mounted.current = true;
      return;
    }
    refreshAlerts(setAlerts);
    setPopover('none');
    main.current?.scrollTo({ top: 0 });
  }, [path]);

  // While locked the pages are hidden as well as covered, so nothing shows through the lock
  // screen.
  return (
    <div class="frame" data-locked={lock.pinEnabled && lock.locked ? '' : undefined}>
      <Wordmark />
      <TopButtons path={path} alerts={alerts} open={popover} onOpen={setPopover} />
      <main class="main-area" ref={main}>
        <div class="page-column">
          <PageOutlet path={path} />
        </div>
      </main>
      <Dock path={path} />
      <footer class="frame-footer">{copyrightLine()}</footer>
      <ToastHost />
    </div>
  );
}
