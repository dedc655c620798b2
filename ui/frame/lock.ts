// When the window locks: at start-up when a PIN is set, after five minutes without input, and
// whenever the window loses focus. Without a PIN nothing ever locks.

export const IDLE_LOCK_MS = 300_000;

export interface LockState {
  pinEnabled: boolean;
  locked: boolean;
}

export const INITIAL_LOCK: LockState = { pinEnabled: false, locked: true };

export class LockTriggers {
  private state = INITIAL_LOCK;
  private idleTimer: number | undefined;

  constructor(private readonly changed: (state: LockState) => void) {}

  // The first answer at start-up: with a PIN the window opens locked.
  pinAnswered(pinSet: boolean) {
    this.set({ pinEnabled: pinSet, locked: pinSet });
  }

  // A PIN was set or removed elsewhere. A new PIN does not lock the window at once; removing
  // it unlocks and ends the idle timer.
  pinChanged(pinSet: boolean) {
    if (pinSet) {
      this.set({ ...this.state, pinEnabled: true });
    } else {
      this.cancelIdle();
      this.set({ pinEnabled: false, locked: false });
    }
  }

  readonly activity = () => this.restartIdle();

  readonly blur = () => {
    if (this.state.pinEnabled) this.set({ ...this.state, locked: true });
  };

  readonly unlock = () => {
    this.set({ ...this.state, locked: false });
    this.restartIdle();
  };

  dispose() {
    this.cancelIdle();
  }

  private restartIdle() {
    this.cancelIdle();
    if (!this.state.pinEnabled || this.state.locked) return;
    const lock = () => this.set({ ...this.state, locked: true });
    this.idleTimer = window.setTimeout(lock, IDLE_LOCK_MS);
  }

  private cancelIdle() {
    window.clearTimeout(this.idleTimer);
    this.idleTimer = undefined;
  }

  private set(next: LockState) {
    this.state = next;
    this.changed(next);
  }
}
