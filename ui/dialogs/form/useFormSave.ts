// The save of a dialog whose fields the core checks: the message of the check that stopped it,
// or "Couldn't save: <refusal>" when the write failed, shown in the dialog, which stays open with
// what the user typed. A write refused because what the dialog showed or chose is gone or was
// changed closes the dialog instead (closedAsStale). One save runs at a time.
import { useState } from 'preact/hooks';
import { refusalText } from '../../lib/refusal';
import { closedAsStale, useWriteGuard } from '../../lib/saving';

export interface FormSave {
  message: string;
  saving: boolean;
  run: (save: () => Promise<{ checkMessage: string | null }>, onSaved: () => void) => void;
}

// `onClose` closes the dialog; `onFailed` hears a failed write's refusal besides the message in
// the dialog.
export function useFormSave(
  onClose: () => void,
  onFailed?: (refusal: string) => void,
): FormSave {
  const [message, setMessage] = useState('');
  const guard = useWriteGuard();

  function run(save: () => Promise<{ checkMessage: string | null }>, onSaved: () => void) {
    guard.run(async () => {
      setMessage('');
      try {
        const { checkMessage } = await save();
        if (checkMessage === null) onSaved();
        else setMessage(checkMessage);
      } catch (refusal) {
        if (closedAsStale(refusal, onClose)) return;
        setMessage(`Couldn't save: ${refusalText(refusal)}`);
        onFailed?.(refusalText(refusal));
      }
    });
  }

  return { message, saving: guard.busy, run };
}
