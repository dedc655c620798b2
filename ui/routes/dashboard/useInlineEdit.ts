// The strip's one inline edit (a card's name, type or purpose). A commit closes the editor and
// then saves the card, as it was shown when the editor opened, with the edited value and its
// own other values; a blank name saves nothing. Either way the dashboard reloads, unless the
// write failed, which is reported (a card changed meanwhile is refused, not overwritten).
import { useRef, useState } from 'preact/hooks';
import { updateAccount } from '../../api/ledger';
import { couldNotSave } from '../../lib/saving';
import type { AccountWithBalance } from '../../api/ledgerTypes';

export type EditField = 'name' | 'type' | 'purpose';

export interface InlineEdit {
  card: AccountWithBalance;
  field: EditField;
  value: string;
}

function startingValue(card: AccountWithBalance, field: EditField): string {
  if (field === 'name') return card.name;
  if (field === 'type') return card.type;
  return card.purpose ?? '';
}

async function save(edit: InlineEdit) {
  const { card } = edit;
  const name = edit.field === 'name' ? edit.value : card.name;
  const type = edit.field === 'type' ? edit.value : card.type;
  const purpose = edit.field === 'purpose' ? edit.value || null : card.purpose;
  if (name.trim() === '') return;
  await updateAccount(card, {
    name: name.trim(),
    type,
    color: card.color,
    purpose,
    segment: card.segment,
  });
}

export function useInlineEdit(onSaved: () => void) {
  const [edit, setEdit] = useState<InlineEdit | null>(null);
  // The editor as the last event left it: leaving a field right after Enter commits a second
  // time, and that second commit must find the editor already closed.
  const current = useRef<InlineEdit | null>(null);

  function show(next: InlineEdit | null) {
    current.current = next;
    setEdit(next);
  }

  async function commit(value?: string) {
    const open = current.current;
    if (!open) return;
    show(null);
    try {
      await save(value === undefined ? open : { ...open, value });
    } catch (refusal) {
      couldNotSave(refusal);
      return;
    }
    onSaved();
  }

  return {
    edit,
    open: (card: AccountWithBalance, field: EditField) =>
      show({ card, field, value: startingValue(card, field) }),
    change: (value: string) => current.current && show({ ...current.current, value }),
    cancel: () => show(null),
    commit,
  };
}

export type InlineEditing = ReturnType<typeof useInlineEdit>;
