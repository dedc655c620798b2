// The convention of the backup, restore and export buttons: busy (disabled, with its own
// label) while the operation runs, whatever its outcome; true runs `done`, false (cancelled or
// answered No) shows nothing, and a failure shows "<prefix>: <the host's words>".
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';

export async function runFileOperation(
  setBusy: (busy: boolean) => void,
  operation: () => Promise<boolean>,
  done: () => void,
  failurePrefix: string,
): Promise<void> {
  setBusy(true);
  try {
    if (await operation()) done();
  } catch (refusal) {
    showToast(`${failurePrefix}: ${refusalText(refusal)}`, 'error');
  } finally {
    setBusy(false);
  }
}
