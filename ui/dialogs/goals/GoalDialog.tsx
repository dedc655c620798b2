// GoalDialog: a new savings goal or the edit of one, opened by the goals page and by the
// dashboard. Both copies share the fields, the core's checks and save (plugin:goals|save_goal),
// the messages and the toasts; they differ only in layout: the page's copy labels every field
// and explains the choices, and clears its message as soon as a field the checks read changes;
// the dashboard's is compact, with placeholders for labels, and keeps its message until the
// next save. A save refused because the goal, or the card it tracks, is gone or was changed
// meanwhile closes the dialog (closedAsStale). The form lives here, so typing re-renders the
// dialog only.
import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import { DateField } from '../../components/DateField';
import { DecimalField } from '../../components/DecimalField';
import { DialogHeader, Modal } from '../../components/Modal';
import { SaveButton } from '../../components/SaveButton';
import { useFocusOnOpen } from '../../components/useFocusOnOpen';
import { saveGoal } from '../../api/goals';
import { refusalText } from '../../lib/refusal';
import { closedAsStale, useWriteGuard } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { possessive } from '../../lib/possessive';
import './goalDialog.css';
import type { SavingsGoal } from '../../api/goals';
import { shownOf } from '../../api/answers';

export type GoalDialogLayout = 'page' | 'dashboard';

interface GoalForm {
  name: string;
  target: string;
  date: string;
  cardId: string;
  current: string;
  priority: string;
}

const NEW_GOAL: GoalForm = {
  name: '',
  target: '',
  date: '',
  cardId: '',
  current: '',
  priority: '',
};

function filled(goal: SavingsGoal): GoalForm {
  return {
    name: goal.name,
    target: String(goal.target_amount),
    date: goal.target_date ?? '',
    cardId: goal.account_id === null ? '' : String(goal.account_id),
    current: String(goal.manual_amount),
    priority: goal.priority === null ? '' : String(goal.priority),
  };
}

const PRIORITIES = [
  ['', 'No priority'],
  ['1', 'High'],
  ['2', 'Medium'],
  ['3', 'Low'],
] as const;

const PRIORITY_TITLE = 'Higher priority goals rank first on your goals page and dashboard';

// What each layout writes around the fields.
const WORDS = {
  page: {
    namePlaceholder: 'e.g. Emergency Fund',
    targetPlaceholder: 'e.g. 20000',
    byHand: "Manually (I'll log it myself)",
    currentPlaceholder: '0',
  },
  dashboard: {
    namePlaceholder: 'Goal name (e.g. Emergency Fund)',
    targetPlaceholder: 'Target amount',
    byHand: 'Track manually',
    currentPlaceholder: 'Current amount',
  },
} as const;

// A field with its label above it on the page; on the dashboard the control stands alone.
function Field(props: { layout: GoalDialogLayout; label: string; children: ComponentChildren }) {
  if (props.layout === 'dashboard') return <>{props.children}</>;
  return (
    <label class="goal-field">
      <span>{props.label}</span>
      {props.children}
    </label>
  );
}

export function GoalDialog(props: {
  layout: GoalDialogLayout;
  // The goal to edit; none for a new goal.
  goal: SavingsGoal | null;
  cards: readonly { id: number; name: string }[];
  // The page's reload after a save; it reports its own failures.
  onSaved: () => Promise<void> | void;
  onClose: () => void;
}) {
  const { layout, goal } = props;
  const words = WORDS[layout];
  const [form, setForm] = useState(() => (goal ? filled(goal) : NEW_GOAL));
  const [message, setMessage] = useState('');
  const guard = useWriteGuard();
  const saving = guard.busy;
  const nameField = useFocusOnOpen<HTMLInputElement>();
  const handKept = form.cardId === '';

  // The page's copy starts over once a field its checks read changes; the priority is not one.
  function patch(change: Partial<GoalForm>) {
    setForm((f) => ({ ...f, ...change }));
    if (layout === 'page' && !('priority' in change)) setMessage('');
  }

  const save = () =>
    guard.run(async () => {
      setMessage('');
      await saveForm();
    });

  async function saveForm() {
    try {
      const checkMessage = await saveGoal({
        ...(goal ? shownOf(goal) : {}),
        name: form.name,
        targetAmount: form.target,
        targetDate: form.date,
        accountId: handKept ? null : Number(form.cardId),
        currentAmount: form.current,
        priority: form.priority === '' ? null : (Number(form.priority) as 1 | 2 | 3),
      });
      if (checkMessage !== null) {
        setMessage(checkMessage);
        return;
      }
      await props.onSaved();
      props.onClose();
      showToast(goal ? 'Goal updated' : 'Goal created');
    } catch (refusal) {
      if (closedAsStale(refusal, props.onClose)) return;
      setMessage(`Couldn't save: ${refusalText(refusal)}`);
    }
  }

  return (
    <Modal
      class={`goal-dialog is-${layout}`}
      dimLabel="Close"
      labelledBy="goal-dialog-title"
      onClose={props.onClose}
    >
      <DialogHeader
        titleId="goal-dialog-title"
        title={goal ? 'Edit Goal' : 'New Goal'}
        icon={layout === 'dashboard' ? 'goals' : undefined}
        onClose={props.onClose}
      />
      <form
        class="goal-form"
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <Field layout={layout} label="Name">
          <input
            ref={nameField}
            type="text"
            class="field-control"
            aria-label="Name"
            placeholder={words.namePlaceholder}
            value={form.name}
            onInput={(event) => patch({ name: event.currentTarget.value })}
          />
        </Field>
        <Field layout={layout} label="Target amount">
          <DecimalField
            label="Target amount"
            value={form.target}
            placeholder={words.targetPlaceholder}
            onChange={(target) => patch({ target })}
          />
        </Field>
        <Field layout={layout} label="Target date (optional)">
          {layout === 'dashboard' ? (
            <DateField
              class="field-control"
              label="Target date (optional)"
              value={form.date}
              onChange={(date) => patch({ date })}
            />
          ) : (
            <input
              type="date"
              class="field-control"
              aria-label="Target date (optional)"
              value={form.date}
              onInput={(event) => patch({ date: event.currentTarget.value })}
            />
          )}
        </Field>
        <Field layout={layout} label="Priority (optional)">
          <select
            class="field-control"
            aria-label="Priority (optional)"
            title={PRIORITY_TITLE}
            value={form.priority}
            onChange={(event) => patch({ priority: event.currentTarget.value })}
          >
            {PRIORITIES.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </Field>
        {layout === 'page' && (
          <p class="goal-hint">
            Higher priority goals appear first. Useful for knowing what to save toward next.
          </p>
        )}
        <Field layout={layout} label="Track progress via">
          <select
            class="field-control"
            aria-label="Track progress via"
            title={
              layout === 'dashboard'
                ? "Track automatically from an account's balance, or track it yourself"
                : undefined
            }
            value={form.cardId}
            onChange={(event) => patch({ cardId: event.currentTarget.value })}
          >
            <option value="">{words.byHand}</option>
            {props.cards.map((card) => (
              <option key={card.id} value={String(card.id)}>
                {`${possessive(card.name)} balance`}
              </option>
            ))}
          </select>
        </Field>
        {layout === 'page' && (
          <p class="goal-hint">
            {handKept
              ? 'Linking an account tracks progress automatically from its balance - or track it yourself below.'
              : "Progress will track that account's live balance - no manual entry needed."}
          </p>
        )}
        {handKept && (
          <Field layout={layout} label="Current amount">
            <DecimalField
              label="Current amount"
              value={form.current}
              placeholder={words.currentPlaceholder}
              onChange={(current) => patch({ current })}
            />
          </Field>
        )}
        {message && (
          <p class="goal-message" role="alert">
            {message}
          </p>
        )}
        <div class="goal-dialog-actions">
          <SaveButton
            label={goal ? 'Save Changes' : 'Create Goal'}
            saving={saving}
            onClick={save}
          />
        </div>
      </form>
    </Modal>
  );
}
