// The journal page's commands: its month groups and the checked save of its form.
import { invoke } from '../lib/bridge';
import type { JournalForm, JournalMonthGroup } from './types';

export function journalGroups(): Promise<JournalMonthGroup[]> {
  return invoke('plugin:journal|journal_groups');
}

// The first failed check's text, or null once the entry is written.
export async function saveJournalEntry(form: JournalForm): Promise<string | null> {
  return (await invoke('plugin:journal|save_journal_entry', form)).checkMessage;
}
