// The save buttons' convention: "Saving..." (disabled) while a write runs; a write that fails
// is reported as "Couldn't save: <refusal>" and leaves the form as the user left it.
import { useEffect, useRef, useState } from 'preact/hooks';
import { showToast } from './toast';

export function couldNotSave(refusal: unknown): void {
  showToast(`Couldn't save: ${String(refusal)}`, 'error');
}

export function couldNotDelete(refusal: unknown): void {
  showToast(`Couldn't delete: ${String(refusal)}`, 'error');
}

export interface Saving {
  saving: boolean;
  // Runs `save` unless one is running; a rejection is reported as a failed save.
  run: (save: () => Promise<void>) => Promise<void>;
}

export function useSaving(): Saving {
  const [saving, setSaving] = useState(false);
  const running = useRef(false);
  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );
  async function run(save: () => Promise<void>) {
    if (running.current) return;
    running.current = true;
    setSaving(true);
    try {
      await save();
    } catch (refusal) {
      couldNotSave(refusal);
    } finally {
      running.current = false;
      if (mounted.current) setSaving(false);
    }
  }
  return { saving, run };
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
// the message shown in the form, the form left as the user left it when the save stops.
export function useCheckedSave(failed: (refusal: unknown) => string): CheckedSaving {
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
        setMessage(failed(refusal));
      }
    });
    return written;
  }
  return { message, saving: saving.saving, run };
}
