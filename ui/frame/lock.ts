// When the window locks: at start-up when a PIN is set, after five minutes without input, and
// whenever the window loses focus. Without a PIN nothing ever locks.

export const IDLE_LOCK_MS = 300_000;

export interface LockState {
  // Whether the start-up question has been answered; until then nothing of the pages shows,
  // so no figure flashes up before a locked start.
  answered: boolean;
  pinEnabled: boolean;
  locked: boolean;
}

export const INITIAL_LOCK: LockState = { answered: false, pinEnabled: false, locked: true };

// The pages are hidden while the start-up question is open and while the lock screen shows.
export function isCovered(state: LockState): boolean {
  return !state.answered || isLocked(state);
}

export function isLocked(state: LockState): boolean {
  return state.pinEnabled && state.locked;
}

export class LockTriggers {
  private state = INITIAL_LOCK;
  private idleTimer: number | undefined;

  constructor(private readonly changed: (state: LockState) => void) {}

  // The first answer at start-up: with a PIN the window opens locked.
  pinAnswered(pinSet: boolean) {
    this.set({ answered: true, pinEnabled: pinSet, locked: pinSet });
  }

  // The start-up question was refused: no PIN is known, so the window opens unlocked.
  pinCheckFailed() {
    this.set({ answered: true, pinEnabled: false, locked: false });
  }

  // A PIN was set or removed elsewhere. A new PIN does not lock the window at once; removing
  // it unlocks and ends the idle timer.
  pinChanged(pinSet: boolean) {
    if (pinSet) {
      this.set({ ...this.state, answered: true, pinEnabled: true });
    } else {
      this.cancelIdle();
      this.set({ answered: true, pinEnabled: false, locked: false });
    }
  }

  readonly activity = () => this.restartIdle();

  readonly blur = () => {
    if (this.state.pinEnabled) this.lock();
  };

  readonly unlock = () => {
    this.set({ ...this.state, locked: false });
    this.restartIdle();
  };

  dispose() {
    this.cancelIdle();
  }

  private lock() {
    this.cancelIdle();
    this.set({ ...this.state, locked: true });
  }

  private restartIdle() {
    this.cancelIdle();
    if (!this.state.pinEnabled || this.state.locked) return;
    this.idleTimer = window.setTimeout(() => this.lock(), IDLE_LOCK_MS);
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
