// The Application card: the reset of all data, behind an inline confirmation here and the
// host's own question after it. Like every confirmation, it opens with the focus on its safe
// button; cancelled, the focus goes back to "Reset All Data".
import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { useFocusOnOpen } from '../../components/useFocusOnOpen';
import { resetAllData } from '../../api/backup';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { type CardMemory, useKeptState } from './cardMemory';

export function ApplicationCard(props: { memory: CardMemory; onReset: () => void }) {
  const [confirming, setConfirming] = useKeptState(props.memory, 'application.confirming', false);
  const [resetting, setResetting] = useState(false);
  const cancel = useFocusOnOpen<HTMLButtonElement>(confirming);
  const resetButton = useRef<HTMLButtonElement>(null);
  const cancelled = useRef(false);
  // As the button is put back on the page, before the lost focus falls to the card.
  useLayoutEffect(() => {
    if (!confirming && cancelled.current) resetButton.current?.focus();
    cancelled.current = false;
  }, [confirming]);

  // Answered No, the confirmation stays; a failure changed nothing.
  async function reset() {
    setResetting(true);
    try {
      if (!(await resetAllData())) return;
      setConfirming(false);
      props.onReset();
      showToast('All data cleared');
    } catch (refusal) {
      showToast(`Couldn't reset: ${refusalText(refusal)}`, 'error');
    } finally {
      setResetting(false);
    }
  }

  return (
    <>
      <p class="settings-card-text">Manage the app itself.</p>
      {confirming ? (
        <div class="settings-confirm" role="group" aria-labelledby="reset-question">
          <p id="reset-question">Delete all data? This cannot be undone.</p>
          <div class="settings-buttons">
            <button
              type="button"
              class="settings-button danger"
              disabled={resetting}
              onClick={reset}
            >
              Yes, reset everything
            </button>
            <button
              type="button"
              class="settings-button"
              ref={cancel}
              onClick={() => {
                cancelled.current = true;
                setConfirming(false);
              }}
            >
              Cancel
            </button>
          </div>
        </div>
      ) : (
        <button
          type="button"
          class="settings-action danger"
          ref={resetButton}
          onClick={() => setConfirming(true)}
        >
          <span class="settings-action-label">Reset All Data</span>
          <span class="settings-action-line">
            Permanently delete everything — accounts, transactions, budgets, goals, all of it
          </span>
        </button>
      )}
    </>
  );
}
