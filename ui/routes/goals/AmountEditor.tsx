// The inline editor of a hand-kept amount, in place of the amount: the core checks the text and
// stores it. A failed check keeps the editor open with its message; a failed write keeps it
// open too and is reported as "Couldn't save: <refusal>", unless the goal is gone or was changed
// meanwhile: then the editor closes (closedAsStale).
import { useEffect, useRef, useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { saveGoalProgress } from '../../api/goals';
import { closedAsStale, useSaving } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import type { GoalRow } from '../../api/goals';
import { useModal } from '../../components/useModal';

export function AmountEditor(props: {
  goal: GoalRow;
  onClose: () => void;
  onSaved: () => Promise<void>;
}) {
  const [text, setText] = useState(String(props.goal.manual_amount));
  const [message, setMessage] = useState('');
  const { saving, run } = useSaving();
  useModal(props.onClose, { closeOnEscape: true });
  const field = useRef<HTMLSpanElement>(null);

  useEffect(() => {
    field.current?.querySelector('input')?.focus();
  }, []);

  const save = () =>
    run(async () => {
      setMessage('');
      let checkMessage: string | null;
      try {
        checkMessage = await saveGoalProgress(props.goal, text);
      } catch (refusal) {
        if (closedAsStale(refusal, props.onClose)) return;
        throw refusal;
      }
      if (checkMessage !== null) {
        setMessage(checkMessage);
        return;
      }
      props.onClose();
      await props.onSaved();
      showToast('Progress updated');
    });

  return (
    <div class="goal-editor">
      <form
        class="goal-editor-row"
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <span class="goal-editor-field" ref={field}>
          <DecimalField label="Current amount" value={text} onChange={setText} />
        </span>
        <button type="submit" class="small-button primary" disabled={saving}>
          Save
        </button>
        <button type="button" class="small-button" onClick={props.onClose}>
          Cancel
        </button>
      </form>
      {message && (
        <p class="goal-editor-message" role="alert">
          {message}
        </p>
      )}
    </div>
  );
}
