// The income/expense and transfer forms of the dialog host, with their resets and what follows
// a successful save: the reload of the dashboard, the toast and, for an expense, the budget
// warning.
import { useState } from 'preact/hooks';
import { todayString } from '../lib/data';
import { showToast } from '../lib/toast';
import { budgetWarningAfterExpense } from '../lib/transactionEntry';
import type { AccountWithBalance } from '../lib/types';
import type { FormUpdate, SavedEntry } from './TransactionDialog';
import { transactionDefaults, transferDefaults, type TransferForm } from './transactionForm';
import type { EntryListsState } from './useEntryLists';

export function useEntryForms(props: {
  cards: AccountWithBalance[];
  home: string;
  lists: EntryListsState;
  reloadCards: () => Promise<void>;
  // The dashboard's segment and selected card, in which a budget's spending is measured.
  scope: { segment: string; selectedAccountId: number | null };
}) {
  const [entry, setEntry] = useState(transactionDefaults('', 'ZAR', null));
  const [transfer, setTransfer] = useState<TransferForm>(transferDefaults([]));

  const updateEntry: FormUpdate = (change) =>
    setEntry((form) => ({ ...form, ...(typeof change === 'function' ? change(form) : change) }));

  const defaults = () =>
    transactionDefaults(props.lists.lists.today, props.home, props.cards[0]?.id ?? null);

  async function reload() {
    await Promise.all([props.reloadCards(), props.lists.reload()]);
  }

  return {
    entry,
    updateEntry,
    transfer,
    patchTransfer: (change: Partial<TransferForm>) => setTransfer((f) => ({ ...f, ...change })),
    // Today is read again when the lists have not answered yet, so the date is never left empty.
    resetEntry: async () => {
      setEntry(defaults());
      if (props.lists.lists.today) return;
      const today = await todayString();
      setEntry((form) => (form.date === '' ? { ...form, date: today } : form));
    },
    resetTransfer: () => setTransfer(transferDefaults(props.cards.map((card) => card.id))),
    // Closing the modal forgets which row or pair was being edited; the other fields stay until
    // the next reset or fill.
    forgetEdits: () => {
      setEntry((form) => ({ ...form, editId: null }));
      setTransfer((form) => ({ ...form, pairId: null, keptDate: '' }));
    },
    clearStore: (store: string) =>
      setEntry((form) => (form.store === store ? { ...form, store: '' } : form)),
    entrySaved: async (saved: SavedEntry) => {
      setEntry(defaults());
      await reload();
      if (saved.edited) showToast('Transaction updated');
      else
        showToast(
          (saved.type === 'income' ? 'Income added' : 'Expense added') +
            (saved.recurs ? ' · will recur' : ''),
        );
      if (saved.type !== 'expense') return;
      const warning = await budgetWarningAfterExpense(
        saved.date,
        saved.accountId,
        saved.category,
        props.scope,
      );
      if (warning) showToast(warning, 'error');
    },
    transferSaved: async (edited: boolean) => {
      setTransfer(transferDefaults(props.cards.map((card) => card.id)));
      await reload();
      showToast(edited ? 'Transfer updated' : 'Transfer complete');
    },
  };
}
