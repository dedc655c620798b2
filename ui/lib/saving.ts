// The save buttons' convention: "Saving..." (disabled) while a write runs; a write that fails
// is reported as "Couldn't save: <refusal>" and leaves the form as the user left it.
import { useEffect, useRef, useState } from 'preact/hooks';
import { showToast } from './toast';

export function couldNotSave(refusal: unknown): void {
  showToast(`Couldn't save: ${String(refusal)}`, 'error');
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
