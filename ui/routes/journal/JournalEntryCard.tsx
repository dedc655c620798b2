// One entry of the journal: its title, date, reminder badge and notes, with edit and delete
// shown while the pointer is over it (or focus is inside it).
import { Icon } from '../../components/icons';
import { formatEntryDate, formatReminder } from './journalDates';
import type { JournalEntry } from '../../api/journal';

export function JournalEntryCard(props: {
  entry: JournalEntry;
  onEdit: () => void;
  onDelete: () => void;
}) {
  const { entry } = props;
  const reminder = entry.reminder_enabled === 1 && entry.reminder_at ? entry.reminder_at : null;
  return (
    <article class="journal-entry surface">
      <header class="journal-entry-head">
        <div class="journal-entry-heading">
          <h3 class="journal-entry-title">{entry.title}</h3>
          <p class="journal-entry-date figures">{formatEntryDate(entry.date)}</p>
        </div>
        <div class="journal-entry-actions">
          <button
            type="button"
            class="icon-button small"
            aria-label="Edit entry"
            title="Edit"
            onClick={props.onEdit}
          >
            <Icon name="pencil" size={16} />
          </button>
          <button
            type="button"
            class="icon-button small journal-delete"
            aria-label="Delete entry"
            title="Delete"
            onClick={props.onDelete}
          >
            <Icon name="trash" size={16} />
          </button>
        </div>
      </header>
      {reminder && (
        <p class="journal-reminder-badge">
          <Icon name="clock" size={14} />
          {`Reminder: ${formatReminder(reminder)}`}
        </p>
      )}
      <p class="journal-entry-content">{entry.content}</p>
    </article>
  );
}
