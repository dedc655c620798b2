// The save of a distribute or windfall dialog: a failed check shows its text in the message
// line; a failed write shows "Couldn't save: <refusal>" there with the dialog's error toast, and
// leaves nothing written, so saving again is safe.
import { useState } from 'preact/hooks';
import { useWriteGuard } from '../../../lib/saving';
import { showToast } from '../../../lib/toast';
import type { SharesSaved } from '../../../api/distributionTypes';

export function useSharesSave(failureToast: string) {
  const [message, setMessage] = useState('');
  const guard = useWriteGuard();

  function run(save: () => Promise<SharesSaved>, onSaved: (saved: SharesSaved) => void) {
    return guard.run(async () => {
      setMessage('');
      try {
        const saved = await save();
        if (saved.checkMessage) setMessage(saved.checkMessage);
        else onSaved(saved);
      } catch (refusal) {
        setMessage(`Couldn't save: ${String(refusal)}`);
        showToast(failureToast, 'error');
      }
    });
  }

  return { message, setMessage, saving: guard.busy, run };
}
