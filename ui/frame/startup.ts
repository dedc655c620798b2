// What the frame starts once, in this order, when the window first shows the program, and
// stops again when the frame is torn down.
import type { LockTriggers } from './lock';
import { startRatesRefresher } from '../api/rates';
import { checkPin, type AlertFeed } from './services';

export const ALERT_REFRESH_MS = 300_000;

const ACTIVITY_EVENTS = ['mousemove', 'keydown', 'click'] as const;

export function startFrame(lock: LockTriggers, alerts: AlertFeed) {
  const stopRatesRefresher = startRatesRefresher();
  checkPin(
    (pinSet) => lock.pinAnswered(pinSet),
    () => lock.pinCheckFailed(),
  );
  alerts.refresh();
  const alertTimer = window.setInterval(alerts.refresh, ALERT_REFRESH_MS);

  const pinChanged = () => checkPin((pinSet) => lock.pinChanged(pinSet));
  window.addEventListener('blur', lock.blur);
  window.addEventListener('pin-changed', pinChanged);
  for (const name of ACTIVITY_EVENTS) document.addEventListener(name, lock.activity);

  return () => {
    stopRatesRefresher();
    window.clearInterval(alertTimer);
    window.removeEventListener('blur', lock.blur);
    window.removeEventListener('pin-changed', pinChanged);
    for (const name of ACTIVITY_EVENTS) document.removeEventListener(name, lock.activity);
    lock.dispose();
  };
}
