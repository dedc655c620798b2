// The journal page (/journal): dated notes in month groups, latest first, each with an optional
// reminder badge; a form dialog to write or edit one and a confirmation to delete one. A write
// refused because the store moved on reads the groups again (storeMoved.ts).
import { useEffect, useRef, useState } from 'preact/hooks';
import { ConfirmDialog, type ConfirmLook } from '../../components/ConfirmDialog';
import { PageGuide } from '../../components/GuideDialog';
import { Icon } from '../../components/icons';
import { todayString } from '../../api/settings';
import { journalGroups } from '../../api/journal';
import { refusalText } from '../../lib/refusal';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import { ENTRY_HEIGHT, JournalMonth } from './JournalMonth';
import { editEntryForm, JournalFormDialog, newEntryForm } from './JournalFormDialog';
import { JOURNAL_GUIDE_SECTIONS, JOURNAL_GUIDE_TIP } from './journalGuide';
import './journal.css';
import {
  type JournalEntry,
  type JournalForm,
  type JournalMonthGroup,
  deleteJournalEntry,
} from '../../api/journal';

// The list: still loading, failed to load, or read.
type Listing =
  | { state: 'loading' }
  | { state: 'failed' }
  | { state: 'read'; groups: JournalMonthGroup[] };

const CONFIRM_LOOK: ConfirmLook = {
  panel: 'journal-confirm',
  actions: 'journal-actions',
  cancel: 'action-button',
  confirm: 'action-button danger',
};

// How many of the latest months fill the first two screens, by the entries' estimated height:
// those are drawn at once, the others as they come near the view.
function firstMonths(groups: JournalMonthGroup[]): number {
  let height = 0;
  let months = 0;
  while (months < groups.length && height < 2 * window.innerHeight) {
    height += groups[months].count * ENTRY_HEIGHT;
    months += 1;
  }
  return months;
}

function EmptyJournal() {
  return (
    <div class="journal-empty surface">
      <span class="journal-empty-icon" aria-hidden="true">
        📓
      </span>
      <p class="journal-empty-title">No journal entries yet</p>
      <p class="journal-muted">
        Click "New Entry" to write your first financial note - track spending decisions, money
        goals, or how you feel about your finances.
      </p>
    </div>
  );
}

export function JournalPage() {
  const [listing, setListing] = useState<Listing>({ state: 'loading' });
  const [form, setForm] = useState<JournalForm | null>(null);
  const [deleting, setDeleting] = useState<JournalEntry | null>(null);
  const latestLoad = useRef(0);

  // Reads the groups; only the newest read is shown, and a failed one says so.
  async function reload() {
    const load = ++latestLoad.current;
    try {
      const groups = await journalGroups();
      if (load === latestLoad.current) setListing({ state: 'read', groups });
    } catch (refusal) {
      if (load !== latestLoad.current) return;
      setListing((current) => (current.state === 'read' ? current : { state: 'failed' }));
      showToast(`Failed to load entries: ${refusalText(refusal)}`, 'error');
    }
  }

  useEffect(() => {
    reload();
  }, []);
  useReloadWhenStoreMoved(reload);

  // A new entry starts on today as the core's clock gives it, asked when the form opens.
  async function openNew() {
    try {
      setForm(newEntryForm(await todayString()));
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  async function saved() {
    const edited = form?.id != null;
    setForm(null);
    await reload();
    showToast(edited ? 'Entry updated' : 'Entry added');
  }

  async function confirmDelete(entry: JournalEntry) {
    try {
      await deleteJournalEntry(entry);
    } catch (refusal) {
      setDeleting(null);
      showToast(`Failed to delete entry: ${refusalText(refusal)}`, 'error');
      return;
    }
    setDeleting(null);
    await reload();
    showToast('Entry deleted');
  }

  const drawnFirst = listing.state === 'read' ? firstMonths(listing.groups) : 0;
  return (
    <section class="journal-page">
      <header class="journal-header">
        <div>
          <p class="section-label">Financial Journal</p>
          <h1 class="display-heading">Notes &amp; Reflections</h1>
          <p class="journal-muted">
            Write down your financial thoughts, decisions, and reflections - a private space to
            track your money mindset.
          </p>
        </div>
        <button type="button" class="action-button primary journal-new" onClick={openNew}>
          <Icon name="plus" size={16} />
          New Entry
        </button>
      </header>
      {listing.state === 'loading' && <p class="journal-muted">Loading...</p>}
      {listing.state === 'failed' && <p class="journal-muted">The entries could not be loaded.</p>}
      {listing.state === 'read' && listing.groups.length === 0 && <EmptyJournal />}
      {listing.state === 'read' &&
        listing.groups.map((group, index) => (
          <JournalMonth
            key={group.month}
            group={group}
            first={index < drawnFirst}
            onEdit={(entry) => setForm(editEntryForm(entry))}
            onDelete={setDeleting}
          />
        ))}
      {form && (
        <JournalFormDialog
          initial={form}
          onSaved={saved}
          onClose={() => setForm(null)}
        />
      )}
      {deleting && (
        <ConfirmDialog
          title="Delete entry?"
          text={`This will permanently remove "${deleting.title}". This can't be undone.`}
          confirmLabel="Delete"
          look={CONFIRM_LOOK}
          onConfirm={() => confirmDelete(deleting)}
          onClose={() => setDeleting(null)}
        />
      )}
      <PageGuide title="Page Guide" sections={JOURNAL_GUIDE_SECTIONS} tip={JOURNAL_GUIDE_TIP} />
    </section>
  );
}
