// The journal page's commands: its month groups and the checked save of its form.
// The stored entries' own reads and writes follow.
import { commandsOf } from '../lib/bridge';
import { type ExecuteResult, type NoArgs, type Shown, shownOf } from './answers';

// One `journal_entries` row; `reminder_enabled` stays 0 or 1.
export interface JournalEntry {
  id: number;
  version: number;
  date: string;
  title: string;
  content: string;
  mood: string | null;
  created_at: string | null;
  reminder_at: string | null;
  reminder_enabled: 0 | 1;
}

// The journal page: the entries in month groups, latest first.
export interface JournalMonthGroup {
  month: string;
  label: string;
  count: number;
  entries: JournalEntry[];
}

// The journal form as the user left it; the core checks it and builds the reminder. `id` and
// `version` are the edited entry as the page showed it, null for a new one.
export interface JournalForm {
  id: number | null;
  version: number | null;
  title: string;
  date: string;
  content: string;
  reminderOn: boolean;
  reminderDate: string;
  reminderTime: string;
}

// The fields of a write: a key left out takes the operation's default; null is stored as NULL.
export type JournalArgs = {
  date: string;
  title: string;
  content: string;
  mood?: string | null;
  reminderAt?: string | null;
  reminderEnabled?: 0 | 1;
};

export type JournalCommands = {
  'plugin:data|list_journal_entries': { args: NoArgs; result: JournalEntry[] };
  'plugin:data|create_journal_entry': { args: JournalArgs; result: ExecuteResult };
  'plugin:data|update_journal_entry': { args: Shown & JournalArgs; result: ExecuteResult };
  'plugin:data|delete_journal_entry': { args: Shown; result: ExecuteResult };
  'plugin:journal|journal_groups': { args: NoArgs; result: JournalMonthGroup[] };
  'plugin:journal|save_journal_entry': {
    args: JournalForm;
    result: { checkMessage: string | null; id: number | null };
  };
};

const { invoke } = commandsOf<JournalCommands>();

export function journalGroups(): Promise<JournalMonthGroup[]> {
  return invoke('plugin:journal|journal_groups');
}

// The first failed check's text, or null once the entry is written.
export async function saveJournalEntry(form: JournalForm): Promise<string | null> {
  return (await invoke('plugin:journal|save_journal_entry', form)).checkMessage;
}

export function listJournalEntries(): Promise<JournalEntry[]> {
  return invoke('plugin:data|list_journal_entries');
}

export function createJournalEntry(entry: JournalArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|create_journal_entry', entry);
}

export function updateJournalEntry(shown: Shown, entry: JournalArgs): Promise<ExecuteResult> {
  return invoke('plugin:data|update_journal_entry', { ...shownOf(shown), ...entry });
}

export function deleteJournalEntry(entry: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_journal_entry', shownOf(entry));
}
