// The save buttons' convention: "Saving..." (disabled) while a write runs; a write that fails
// is reported as "Couldn't save: <refusal>" and leaves the form as the user left it.
import { useEffect, useRef, useState } from 'preact/hooks';
import { refusalText } from './refusal';
import { isStaleRefusal } from './storeMoved';
import { showToast } from './toast';

export function couldNotSave(refusal: unknown): void {
  showToast(`Couldn't save: ${refusalText(refusal)}`, 'error');
}

export function couldNotDelete(refusal: unknown): void {
  showToast(`Couldn't delete: ${refusalText(refusal)}`, 'error');
}

// A write refused because the record its editor showed, or one the editor chose, is gone or was
// changed (storeMoved.ts): the editor closes, the refusal is told (`tell`), and the page reads
// again. Answers whether the refusal was one.
export function closedAsStale(
  refusal: unknown,
  close: () => void,
  tell: (refusal: unknown) => void = couldNotSave,
): boolean {
  if (!isStaleRefusal(refusalText(refusal))) return false;
  close();
  tell(refusal);
  return true;
}

// The one guard of every button that writes: from the press until the write's answer, and the
// reload it triggers, have arrived, the guard is busy, its buttons are disabled and a second
// press (a double click, Enter held down) is ignored, so one press writes once.
export interface WriteGuard {
  busy: boolean;
  // Runs `write` unless one is running; its rejection reaches the caller.
  run: (write: () => Promise<void>) => Promise<void>;
}

export function useWriteGuard(): WriteGuard {
  const [busy, setBusy] = useState(false);
  // The flag a second press reads before the page has drawn the disabled button.
  const running = useRef(false);
  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );
  async function run(write: () => Promise<void>) {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await write();
    } finally {
      running.current = false;
      if (mounted.current) setBusy(false);
    }
  }
  return { busy, run };
}

export interface Changing {
  busy: boolean;
  // Runs `write` under the write guard, then what follows it (a reload, a toast); a refused
  // write is reported as a failed save and nothing follows, so the page stays as it was. The
  // guard holds until what follows has run, so a second press acts on what it shows.
  run: (write: () => Promise<unknown>, then: () => Promise<void> | void) => Promise<void>;
}

export function useChanging(): Changing {
  const guard = useWriteGuard();
  const run = (write: () => Promise<unknown>, then: () => Promise<void> | void) =>
    guard.run(async () => {
      try {
        await write();
      } catch (refusal) {
        couldNotSave(refusal);
        return;
      }
      await then();
    });
  return { busy: guard.busy, run };
}

export interface Saving {
  saving: boolean;
  // Runs `save` under the write guard; a rejection is reported as a failed save.
  run: (save: () => Promise<void>) => Promise<void>;
}

export function useSaving(): Saving {
  const guard = useWriteGuard();
  const run = (save: () => Promise<void>) =>
    guard.run(async () => {
      try {
        await save();
      } catch (refusal) {
        couldNotSave(refusal);
      }
    });
  return { saving: guard.busy, run };
}

export interface CheckedSaving {
  // The form's inline message: the check that stopped the save, or why the write failed.
  message: string;
  saving: boolean;
  // Runs `save` unless one is running and answers whether it was written; `save` answers the
  // message of the core's check, or null once written. A rejection shows `failed(refusal)`.
  run: (save: () => Promise<string | null>) => Promise<boolean>;
}

// A dialog's save through one of the core's checked saves: the button disabled while it runs,
// the message shown in the form, the form left as the user left it when the save stops. A form
// filled from a record passes `onStale`: when the save is refused because that record (or one it
// names) changed or went meanwhile, the form shows what is no longer stored, so it is closed
// through `onStale` and the refusal said in a toast while the page reads again.
export function useCheckedSave(
  failed: (refusal: unknown) => string,
  onStale?: () => void,
): CheckedSaving {
  const [message, setMessage] = useState('');
  const saving = useSaving();
  async function run(save: () => Promise<string | null>) {
    let written = false;
    await saving.run(async () => {
      setMessage('');
      try {
        const check = await save();
        written = check === null;
        if (check !== null) setMessage(check);
      } catch (refusal) {
        if (onStale && closedAsStale(refusal, onStale)) return;
        setMessage(failed(refusal));
      }
    });
    return written;
  }
  return { message, saving: saving.saving, run };
}
