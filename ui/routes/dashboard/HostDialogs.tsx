// What the dashboard's dialog host shows: the income/expense and transfer forms (new or an edit),
// the distribute and windfall forms, the new card and the budget form (new or an edit). Each
// closes the host after its save and reloads the dashboard.
import { BudgetDialog } from '../../dialogs/planning/BudgetDialog';
import { TransactionDialog } from '../../dialogs/transactions/TransactionDialog';
import { TransferDialog } from '../../dialogs/transactions/TransferDialog';
import type { TransactionForm, TransferForm } from '../../dialogs/transactions/transactionForm';
import type { useEntryForms } from '../../dialogs/transactions/useEntryForms';
import type { EntryListsState } from '../../dialogs/transactions/useEntryLists';
import { formatMoney } from '../../lib/money';
import { showToast } from '../../lib/toast';
import { DistributeFundsDialog } from './distribution/DistributeFundsDialog';
import { WindfallDialog } from './distribution/WindfallDialog';
import { DashboardDialogHost } from './DashboardDialogHost';
import { NewAccountDialog } from './NewAccountDialog';
import type { CardListsState } from './useCardLists';
import type { WindfallPreset } from '../../api/distributionTypes';
import type { AccountWithBalance } from '../../api/ledgerTypes';
import type { Budget } from '../../api/planningTypes';

// The open dialog of the host and the form it opened with.
export type HostOpening =
  | { mode: 'income' | 'expense'; entry: TransactionForm }
  | { mode: 'transfer'; transfer: TransferForm }
  | { mode: 'distribute'; sourceId: number }
  | { mode: 'windfall'; presets: WindfallPreset[] }
  | { mode: 'new-account' }
  // A new budget starts on the card selected on the dashboard (none for all cards).
  | { mode: 'new-budget'; cardId: number | null }
  | { mode: 'edit-budget'; budget: Budget };

export function HostDialogs(props: {
  host: HostOpening | null;
  cards: AccountWithBalance[];
  currency: string;
  entryLists: EntryListsState;
  cardLists: CardListsState;
  entries: ReturnType<typeof useEntryForms>;
  // A saved entry that repeats: the recurring items changed.
  onRecurs: () => void;
  onChanged: () => Promise<void>;
  onClose: () => void;
}) {
  const { host } = props;
  // An edit refused because its row changed or went meanwhile: the dashboard reads again by
  // itself, and the form on the old row closes.
  const moved = (refusal: string) => {
    props.onClose();
    showToast(refusal, 'error');
  };
  return (
    <DashboardDialogHost open={host !== null} onClose={props.onClose}>
      {(host?.mode === 'income' || host?.mode === 'expense') && (
        <TransactionDialog
          type={host.mode}
          initial={host.entry}
          cards={props.cards}
          home={props.currency}
          lists={props.entryLists}
          onSaved={(saved) => {
            props.onClose();
            props.entries.entrySaved(saved);
            if (saved.recurs) props.onRecurs();
          }}
          onMoved={moved}
        />
      )}
      {host?.mode === 'transfer' && (
        <TransferDialog
          initial={host.transfer}
          cards={props.cards}
          onSaved={(edited) => {
            props.onClose();
            props.entries.transferSaved(edited);
          }}
          onMoved={moved}
        />
      )}
      {host?.mode === 'distribute' && (
        <DistributeFundsDialog
          sourceId={host.sourceId}
          cards={props.cards}
          currency={props.currency}
          onSaved={async () => {
            props.onClose();
            await props.onChanged();
            showToast('Funds distributed');
          }}
        />
      )}
      {host?.mode === 'windfall' && (
        <WindfallDialog
          cards={props.cards}
          currency={props.currency}
          presets={host.presets}
          onSaved={async (amount) => {
            props.onClose();
            await props.onChanged();
            showToast(`Windfall allocated (${formatMoney(amount, props.currency)})`);
          }}
        />
      )}
      {host?.mode === 'new-account' && (
        <NewAccountDialog
          lists={props.cardLists.lists}
          onSaveColor={props.cardLists.saveColor}
          onRemoveColor={props.cardLists.removeColor}
          onCreated={() => {
            props.onClose();
            props.onChanged();
            showToast('Card added');
          }}
        />
      )}
      {(host?.mode === 'new-budget' || host?.mode === 'edit-budget') && (
        <BudgetDialog
          copy="dashboard"
          titleId="host-title"
          editing={host.mode === 'edit-budget' ? host.budget : null}
          category=""
          cardId={host.mode === 'new-budget' ? host.cardId : null}
          categories={props.entryLists.lists.categories}
          cards={props.cards}
          addCategory={props.entryLists.addCategory}
          onSaved={() => {
            props.onClose();
            props.onChanged();
            props.entryLists.reload();
          }}
          onClose={props.onClose}
        />
      )}
    </DashboardDialogHost>
  );
}
