// The journal page's guide.
import type { GuideSection } from '../../components/GuideDialog';

export const JOURNAL_GUIDE_TIP =
  'Journal the "why" behind big financial decisions — future you will thank you when reviewing ' +
  'past choices or answering SARS queries. Keep supporting records for at least 5 years as ' +
  'required by SARS.';

export const JOURNAL_GUIDE_SECTIONS: readonly GuideSection[] = [
  {
    icon: '📓',
    heading: 'Overview',
    items: [
      'A private space for your financial thoughts, decisions, and reflections',
      'Not a transaction log — transactions live on their own pages',
    ],
  },
  {
    icon: '✍️',
    heading: 'Writing Entries',
    items: [
      'Click "New Entry" to add a note with a title, date, and content',
      'Record spending decisions, money goals, or your money mindset',
      'Edit or delete any entry using its hover actions',
    ],
  },
  {
    icon: '🗓️',
    heading: 'Timeline View',
    items: [
      'Entries are sorted newest first and grouped by month',
      'Each month header shows how many entries were written',
    ],
  },
  {
    icon: '⏰',
    heading: 'Reminders',
    items: [
      'Attach a reminder to any entry, with an optional time',
      'Time is optional — it defaults to 9:00 AM',
      'Active reminders show as a clock badge on the entry',
    ],
  },
];
