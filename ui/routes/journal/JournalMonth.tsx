// One month of the journal: its header, then its entries once the month comes within a screen
// of the view. Until then the entries' room is kept by an estimate of their height, so the page
// scrolls as it will once they are drawn: ten years of daily entries draw a screenful first,
// not 3 650 cards.
import { useRef } from 'preact/hooks';
import type { JournalEntry, JournalMonthGroup } from '../../api/journal';
import { JournalEntryCard } from './JournalEntryCard';
import { useNearView } from '../../lib/useNearView';

// About the height of one entry card with the gap below it, in pixels.
export const ENTRY_HEIGHT = 140;

function countText(count: number): string {
  return count === 1 ? '1 entry' : `${count} entries`;
}

export function JournalMonth(props: {
  group: JournalMonthGroup;
  // Drawn at once: the month is on the first screen.
  first: boolean;
  onEdit: (entry: JournalEntry) => void;
  onDelete: (entry: JournalEntry) => void;
}) {
  const { group } = props;
  const section = useRef<HTMLElement>(null);
  const drawn = useNearView(section, props.first);
  return (
    <section ref={section} class="journal-month" aria-label={group.label}>
      <header class="journal-month-head">
        <h2>{group.label}</h2>
        <span class="journal-rule" aria-hidden="true" />
        <span class="journal-count figures">{countText(group.count)}</span>
      </header>
      {drawn ? (
        group.entries.map((entry) => (
          <JournalEntryCard
            key={entry.id}
            entry={entry}
            onEdit={() => props.onEdit(entry)}
            onDelete={() => props.onDelete(entry)}
          />
        ))
      ) : (
        <div
          class="journal-month-pending"
          style={{ height: `${group.count * ENTRY_HEIGHT}px` }}
          aria-hidden="true"
        />
      )}
    </section>
  );
}
