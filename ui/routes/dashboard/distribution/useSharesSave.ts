// The save of a distribute or windfall dialog: a failed check shows its text in the message
// line; a failed write shows "Couldn't save: <refusal>" there with the dialog's error toast, and
// leaves nothing written, so saving again is safe.
import { useState } from 'preact/hooks';
import { showToast } from '../../../lib/toast';
import type { SharesSaved } from '../../../lib/types';

export function useSharesSave(failureToast: string) {
  const [message, setMessage] = useState('');
  const [saving, setSaving] = useState(false);

  async function run(save: () => Promise<SharesSaved>, onSaved: (saved: SharesSaved) => void) {
    if (saving) return;
    setMessage('');
    setSaving(true);
    try {
      const saved = await save();
      if (saved.checkMessage) setMessage(saved.checkMessage);
      else onSaved(saved);
    } catch (refusal) {
      setMessage(`Couldn't save: ${String(refusal)}`);
      showToast(failureToast, 'error');
    } finally {
      setSaving(false);
    }
  }

  return { message, setMessage, saving, run };
}
