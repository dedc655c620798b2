// The frame around every page, in document order: the lock screen, then the wordmark, the
// top-right buttons, the main area, the dock, the footer, the dialog layer, the toasts and the
// notice of a restore or reset that the page waits for. It is created once and lives until the
// window closes; moving between pages only swaps the main area.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { listenForDateDigits } from '../components/dateDigits';
import { submitOnEnter } from '../components/enterSubmits';
import { listenForLostFocus } from '../components/lostFocus';
import { FocusEdge } from '../components/focusEdges';
import { DialogLayer } from '../components/Modal';
import { usePath } from '../lib/router';
import { copyrightLine } from './copyright';
import { Dock } from './Dock';
import { INITIAL_LOCK, isCovered, isLocked, LockTriggers } from './lock';
import { LockScreen } from './LockScreen';
import { PageOutlet } from './PageOutlet';
import { AlertFeed } from './services';
import { startFrame } from './startup';
import { StoreHoldNotice } from './StoreHoldNotice';
import { ToastHost } from './ToastHost';
import { TopButtons, type OpenPopover } from './TopButtons';
import { Wordmark } from './Wordmark';
import type { AppAlert } from '../api/alerts';

export function RootLayout() {
  const path = usePath();
  const [popover, setPopover] = useState<OpenPopover>('none');
  const [alerts, setAlerts] = useState<readonly AppAlert[]>([]);
  const [lock, setLock] = useState(INITIAL_LOCK);
  const triggers = useMemo(() => new LockTriggers(setLock), []);
  const feed = useMemo(() => new AlertFeed(setAlerts), []);
  const main = useRef<HTMLElement>(null);
  const mounted = useRef(false);
  const locked = isLocked(lock);
  const covered = isCovered(lock);

  useEffect(() => startFrame(triggers, feed), [triggers, feed]);

  useEffect(() => {
    const stopDateDigits = listenForDateDigits();
    const stopLostFocus = listenForLostFocus(() => main.current);
    document.addEventListener('keydown', submitOnEnter);
    return () => {
      stopDateDigits();
      stopLostFocus();
      document.removeEventListener('keydown', submitOnEnter);
    };
  }, []);

  // The mount already refreshed the alerts; each later page change refreshes them again.
  useEffect(() => {
    if (!mounted.current) {
      mounted.current = true;
      return;
    }
    feed.refresh();
    setPopover('none');
    main.current?.scrollTo({ top: 0 });
  }, [path]);

  useEffect(() => {
    if (locked) setPopover('none');
  }, [locked]);

  // While covered the pages are hidden and inert: nothing behind can be seen, focused, typed
  // into or read out by assistive technology. Tab goes round the frame and never out of the
  // window's web view.
  return (
    <div class="frame-root">
      {locked && <LockScreen onUnlock={triggers.unlock} />}
      <div class="frame" inert={covered} data-covered={covered ? '' : undefined}>
        <FocusEdge end="start" />
        <Wordmark />
        <TopButtons
          path={path}
          alerts={alerts}
          open={popover}
          onOpen={setPopover}
          onDismiss={feed.dismiss}
        />
        <main class="main-area hides-scrollbar" ref={main} tabIndex={-1}>
          <div class="page-column">
            <PageOutlet path={path} />
          </div>
        </main>
        <Dock path={path} />
        <footer class="frame-footer">{copyrightLine()}</footer>
        <DialogLayer />
        <ToastHost />
        <StoreHoldNotice />
        <FocusEdge end="end" />
      </div>
    </div>
  );
}
