// The PIN question and the notification list that the frame keeps for the life of the window.
import { dismissAlert, refreshAlerts } from '../api/alerts';
import { isPinSet } from '../api/pin';
import { showToast } from '../lib/toast';
import type { AppAlert } from '../api/alerts';

// Asks whether a PIN is set: `answer` gets the answer, `failed` is called instead when the
// question is refused.
export function checkPin(answer: (pinSet: boolean) => void, failed: () => void = () => {}) {
  isPinSet().then(answer, (refusal) => {
    console.error(String(refusal));
    failed();
  });
}

type AlertsUpdate = (update: (alerts: readonly AppAlert[]) => readonly AppAlert[]) => void;

// The active notifications. Refreshes start from the mount, the timer and each navigation and
// may overlap; the answer of the latest one to start wins, so a slow older answer never
// replaces newer figures. A refresh that fails keeps the list as it is.
export class AlertFeed {
  private started = 0;
  private shown = 0;

  constructor(private readonly update: AlertsUpdate) {}

  readonly refresh = () => {
    const ticket = ++this.started;
    refreshAlerts().then(
      (alerts) => {
        if (ticket <= this.shown) return;
        this.shown = ticket;
        this.update(() => alerts);
      },
      (refusal) => console.error(String(refusal)),
    );
  };

  // Stores the dismissal, then takes the key's rows off the list. A refresh that started
  // before the key was stored may still carry it, so its answer is dropped. A failed
  // dismissal leaves the row and says why.
  readonly dismiss = (key: string) => {
    dismissAlert(key).then(
      () => {
        this.shown = this.started;
        this.update((alerts) => alerts.filter((alert) => alert.key !== key));
      },
      (refusal) => showToast(String(refusal), 'error'),
    );
  };
}
