// What the dialog host opens the income/expense and transfer forms with, and what follows a
// successful save: the reload of the dashboard, the toast and, for an expense, the budget
// warning. The forms themselves live in their dialogs.
import { todayString } from '../../api/settings';
import { showToast } from '../../lib/toast';
import { budgetWarningAfterExpense } from '../../api/transactionEntry';
import type { SavedEntry } from './TransactionDialog';
import { transactionDefaults, transferDefaults, type TransactionForm } from './transactionForm';
import type { EntryListsState } from './useEntryLists';
import type { AccountWithBalance } from '../../api/ledgerTypes';

export function useEntryForms(props: {
  cards: AccountWithBalance[];
  home: string;
  lists: EntryListsState;
  reloadCards: () => Promise<void>;
  // The dashboard's segment and selected card, in which a budget's spending is measured.
  scope: { segment: string; selectedAccountId: number | null };
}) {
  async function reload() {
    await Promise.all([props.reloadCards(), props.lists.reload()]);
  }

  return {
    // A new entry's form; today is read again when the lists have not answered yet, so the
    // date is never left empty.
    newEntry: async (): Promise<TransactionForm> => {
      const today = props.lists.lists.today || (await todayString());
      return transactionDefaults(today, props.home, props.cards[0]?.id ?? null);
    },
    newTransfer: () => transferDefaults(props.cards.map((card) => card.id)),
    entrySaved: async (saved: SavedEntry) => {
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
      await reload();
      showToast(edited ? 'Transfer updated' : 'Transfer complete');
    },
  };
}
