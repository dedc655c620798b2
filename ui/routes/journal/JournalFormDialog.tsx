// The journal's form, for a new entry or an edit. Its fields live here, so typing never
// redraws the page; the core checks them in order and builds the reminder. A refused check
// shows its message; a failed write keeps everything as typed, with "Couldn't save: ...",
// unless the entry is gone or was changed meanwhile: then the form closes (closedAsStale).
import { useState } from 'preact/hooks';
import { DialogHeader, Modal } from '../../components/Modal';
import { Toggle } from '../../components/Toggle';
import { saveJournalEntry } from '../../api/journal';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { closedAsStale, useWriteGuard } from '../../lib/saving';
import type { JournalEntry, JournalForm } from '../../api/journal';

const NOTES_PLACEHOLDER =
  'Write your thoughts... (e.g. Decided to switch to a cheaper insurance plan, feeling good ' +
  'about the savings)';

// A new entry starts from today (the core's local date) and nothing else.
export function newEntryForm(today: string): JournalForm {
  return {
    id: null,
    version: null,
    title: '',
    date: today,
    content: '',
    reminderOn: false,
    reminderDate: '',
    reminderTime: '',
  };
}

// An edit starts from the entry, its reminder split into date and "HH:MM" when it is active.
export function editEntryForm(entry: JournalEntry): JournalForm {
  const reminder = entry.reminder_enabled === 1 && entry.reminder_at ? entry.reminder_at : null;
  return {
    id: entry.id,
    version: entry.version,
    title: entry.title,
    date: entry.date,
    content: entry.content,
    reminderOn: reminder !== null,
    reminderDate: reminder?.slice(0, 10) ?? '',
    reminderTime: reminder?.slice(11, 16) ?? '',
  };
}

export function JournalFormDialog(props: {
  initial: JournalForm;
  onSaved: () => void;
  onClose: () => void;
}) {
  const [form, setForm] = useState(props.initial);
  const [error, setError] = useState('');
  const guard = useWriteGuard();
  const saving = guard.busy;
  const editing = props.initial.id !== null;
  const patch = (change: Partial<JournalForm>) => setForm((current) => ({ ...current, ...change }));

  // One write at a time, until its answer and what it triggers have arrived.
  const save = () => guard.run(saveForm);

  async function saveForm() {
    setError('');
    try {
      const checkMessage = await saveJournalEntry(form);
      if (checkMessage) setError(checkMessage);
      else props.onSaved();
    } catch (refusal) {
      if (closedAsStale(refusal, props.onClose)) return;
      setError(`Couldn't save: ${refusalText(refusal)}`);
      showToast('Failed to save entry', 'error');
    }
  }

  return (
    <Modal
      class="journal-form"
      dimLabel="Close"
      labelledBy="journal-form-title"
      onClose={props.onClose}
    >
      <DialogHeader
        titleId="journal-form-title"
        title={editing ? 'Edit Entry' : 'New Journal Entry'}
        icon="pencil"
        onClose={props.onClose}
      />
      <form
        class="journal-fields"
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <input
          type="text"
          class="field-control journal-field"
          aria-label="Title"
          placeholder="Title (e.g. Budget review, Big purchase decision)"
          value={form.title}
          onInput={(event) => patch({ title: event.currentTarget.value })}
        />
        <input
          type="date"
          class="field-control journal-field"
          aria-label="Date"
          value={form.date}
          onInput={(event) => patch({ date: event.currentTarget.value })}
        />
        <textarea
          class="field-control journal-field journal-notes"
          aria-label="Notes"
          rows={6}
          placeholder={NOTES_PLACEHOLDER}
          value={form.content}
          onInput={(event) => patch({ content: event.currentTarget.value })}
        />
        <Toggle
          label="Set a reminder"
          on={form.reminderOn}
          onToggle={() => patch({ reminderOn: !form.reminderOn })}
        />
        {form.reminderOn && (
          <div class="journal-reminder">
            <div class="journal-reminder-fields">
              <input
                type="date"
                class="field-control journal-field"
                aria-label="Reminder date"
                value={form.reminderDate}
                onInput={(event) => patch({ reminderDate: event.currentTarget.value })}
              />
              <input
                type="time"
                class="field-control journal-field"
                aria-label="Reminder time"
                value={form.reminderTime}
                onInput={(event) => patch({ reminderTime: event.currentTarget.value })}
              />
            </div>
            <p class="journal-note">
              You'll see this reminder badge on the entry. Time is optional — defaults to 9:00 AM
              if left blank.
            </p>
          </div>
        )}
        {error && (
          <p class="journal-error" role="alert">
            {error}
          </p>
        )}
        <button type="submit" class="action-button primary" disabled={saving}>
          {editing ? 'Save Changes' : 'Add Entry'}
        </button>
      </form>
    </Modal>
  );
}
