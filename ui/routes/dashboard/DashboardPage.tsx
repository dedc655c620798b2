// The dashboard (route "/"): the net-worth box and tiles, the cards area with its strip, the
// Financial Ratios, the tab panel, the rail of actions, the dialog host with the new-card,
// income/expense, transfer, distribute, windfall and budget forms, the list managers, the
// recurring manager, the income allocation dialogs, the goal, asset, debit-order and policy
// dialogs, the delete confirmation and the guide. Everything shown comes from the core's one
// snapshot (and the goal list); the page keeps which dialog is open and what it opened with.
import { useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { AssetQuickAddDialog } from '../../entry/AssetQuickAddDialog';
import { todayString, withCurrency } from '../../lib/data';
import { refusalText } from '../../lib/refusal';
import { setAccountHidden } from '../../lib/ledger';
import { formatMoney } from '../../lib/money';
import { listWindfallPresets } from '../../lib/planning';
import { recurringOverview } from '../../lib/recurring';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import type { AccountWithBalance, Budget, WindfallPreset } from '../../lib/types';
import { usePageRead } from '../../lib/usePageRead';
import { BudgetDialog } from '../../planning/BudgetDialog';
import { DebitOrderDialog } from '../../planning/DebitOrderDialog';
import { AllocationPresetsDialog } from './distribution/AllocationPresetsDialog';
import { DistributeFundsDialog } from './distribution/DistributeFundsDialog';
import { WindfallDialog } from './distribution/WindfallDialog';
import { CardListManagers, type CardListManager } from './CardListManagers';
import { CardsArea, type Segment } from './CardsArea';
import { DashboardDialogHost } from './DashboardDialogHost';
import { DashboardRail, type RailActionId } from './DashboardRail';
import { DashboardTabs } from './DashboardTabs';
import { DASHBOARD_GUIDE, DASHBOARD_TIP } from './dashboardGuide';
import { DeleteConfirmDialog, type DeleteTarget } from './DeleteConfirmDialog';
import { GoalDialog } from '../../entry/GoalDialog';
import { ManageStores } from '../../entry/ManageStores';
import { NewAccountDialog } from './NewAccountDialog';
import { NewPolicyDialog } from './NewPolicyDialog';
import { RecurringManagerDialog, type ManagerView } from './recurring/RecurringManagerDialog';
import { useCardLists } from './useCardLists';
import { useDashboardCards } from './useDashboardCards';
import { useEntryForms } from '../../entry/useEntryForms';
import { useEntryLists } from '../../entry/useEntryLists';
import { TransactionDialog } from '../../entry/TransactionDialog';
import { TransferDialog } from '../../entry/TransferDialog';
import type { TransactionForm, TransferForm } from '../../entry/transactionForm';
import './dashboard.css';

// The open dialog of the host and the form it opened with.
type HostOpening =
  | { mode: 'income' | 'expense'; entry: TransactionForm }
  | { mode: 'transfer'; transfer: TransferForm }
  | { mode: 'distribute'; sourceId: number }
  | { mode: 'windfall'; presets: WindfallPreset[] }
  | { mode: 'new-account' }
  // A new budget starts on the card selected on the dashboard (none for all cards).
  | { mode: 'new-budget'; cardId: number | null }
  | { mode: 'edit-budget'; budget: Budget };

const readRecurring = () => withCurrency(recurringOverview);

const RAIL_MANAGERS: Partial<Record<RailActionId, CardListManager>> = {
  'manage-types': 'types',
  'manage-purposes': 'purposes',
};

export function DashboardPage() {
  const loaded = useDashboardCards();
  const [segment, setSegment] = useState<Segment>('all');
  const [showHidden, setShowHidden] = useState(false);
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [host, setHost] = useState<HostOpening | null>(null);
  const [manager, setManager] = useState<CardListManager | null>(null);
  const [deleteTarget, setDeleteTarget] = useState<DeleteTarget | null>(null);
  const [storesOpen, setStoresOpen] = useState(false);
  const [allocationsOpen, setAllocationsOpen] = useState(false);
  const [newGoalOpen, setNewGoalOpen] = useState(false);
  // The quick add opens on the core's today, its default purchase date.
  const [assetDay, setAssetDay] = useState<string | null>(null);
  const [policyOpen, setPolicyOpen] = useState(false);
  const [managerView, setManagerView] = useState<ManagerView | null>(null);
  const [debitOrderOpen, setDebitOrderOpen] = useState(false);
  const recurring = usePageRead(readRecurring, null, 'recurring items');
  const entryLists = useEntryLists();
  const entries = useEntryForms({
    cards: loaded.cards,
    home: loaded.currency,
    lists: entryLists,
    reloadCards: loaded.reload,
    scope: { segment, selectedAccountId: selectedId },
  });
  const lists = useCardLists({
    onPurposeRemoved: (cleared) =>
      loaded.updateCards((card) => (cleared.includes(card.id) ? { ...card, purpose: null } : card)),
  });

  // The presets are read before the dialog shows; a failed read is reported and the dialog
  // opens without them.
  async function openWindfall() {
    let presets: WindfallPreset[] = [];
    try {
      presets = await listWindfallPresets();
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
    setHost({ mode: 'windfall', presets });
  }

  function railAction(id: RailActionId) {
    if (id === 'income' || id === 'expense') {
      // The form opens once it knows today's date, so a quick save never meets an empty date.
      entries.newEntry().then(
        (entry) => setHost({ mode: id, entry }),
        (refusal) => couldNotSave(refusal),
      );
    } else if (id === 'transfer') {
      setHost({ mode: 'transfer', transfer: entries.newTransfer() });
    } else if (id === 'windfall') {
      openWindfall();
    } else if (id === 'new-budget') {
      setHost({ mode: 'new-budget', cardId: selectedId });
    } else if (id === 'recurring') {
      setManagerView({ view: 'list' });
    } else if (id === 'income-allocation') {
      setAllocationsOpen(true);
    } else if (id === 'add-debit-order') {
      setDebitOrderOpen(true);
    } else if (id === 'new-goal') {
      setNewGoalOpen(true);
    } else if (id === 'new-asset') {
      todayString().then(setAssetDay, (refusal) => showToast(refusalText(refusal), 'error'));
    } else if (id === 'new-policy') {
      setPolicyOpen(true);
    } else if (id === 'manage-stores') {
      setStoresOpen(true);
    } else {
      setManager(RAIL_MANAGERS[id] ?? null);
    }
  }

  const closeHost = () => setHost(null);

  // The dashboard reloads after the debit-order dialog, saved or not.
  function closeDebitOrder() {
    setDebitOrderOpen(false);
    loaded.reload();
  }

  async function toggleHidden(card: AccountWithBalance) {
    try {
      await setAccountHidden(card.id, !card.hidden);
    } catch (refusal) {
      couldNotSave(refusal);
      return;
    }
    await loaded.reload();
    showToast(card.hidden ? 'Card unhidden' : 'Card hidden');
  }

  return (
    <section class="dashboard">
      <CardsArea
        cards={loaded.cards}
        failure={loaded.failure}
        badges={loaded.badges}
        currency={loaded.currency}
        segment={segment}
        showHidden={showHidden}
        selectedId={selectedId}
        lists={lists.lists}
        colors={lists}
        onSegment={(chosen) => {
          setSegment(chosen);
          setSelectedId(null);
        }}
        onToggleShowHidden={() => setShowHidden(!showHidden)}
        onClearSelection={() => setSelectedId(null)}
        onSelect={(card) => setSelectedId(selectedId === card.id ? null : card.id)}
        onToggleHidden={toggleHidden}
        onDelete={(card) => setDeleteTarget({ kind: 'account', id: card.id, label: card.name })}
        onDistribute={(card) => setHost({ mode: 'distribute', sourceId: card.id })}
        onChanged={loaded.reload}
        onAddCard={() => setHost({ mode: 'new-account' })}
      />
      <DashboardTabs />
      <DashboardRail
        badges={{ recurring: recurring.loaded?.figures.dueCount ?? 0 }}
        onAction={railAction}
      />
      <DashboardDialogHost open={host !== null} onClose={closeHost}>
        {(host?.mode === 'income' || host?.mode === 'expense') && (
          <TransactionDialog
            type={host.mode}
            initial={host.entry}
            cards={loaded.cards}
            home={loaded.currency}
            lists={entryLists}
            onSaved={(saved) => {
              closeHost();
              entries.entrySaved(saved);
              if (saved.recurs) recurring.reload();
            }}
          />
        )}
        {host?.mode === 'transfer' && (
          <TransferDialog
            initial={host.transfer}
            cards={loaded.cards}
            onSaved={(edited) => {
              closeHost();
              entries.transferSaved(edited);
            }}
          />
        )}
        {host?.mode === 'distribute' && (
          <DistributeFundsDialog
            sourceId={host.sourceId}
            cards={loaded.cards}
            currency={loaded.currency}
            onSaved={async () => {
              closeHost();
              await loaded.reload();
              showToast('Funds distributed');
            }}
          />
        )}
        {host?.mode === 'windfall' && (
          <WindfallDialog
            cards={loaded.cards}
            currency={loaded.currency}
            presets={host.presets}
            onSaved={async (amount) => {
              closeHost();
              await loaded.reload();
              showToast(`Windfall allocated (${formatMoney(amount, loaded.currency)})`);
            }}
          />
        )}
        {host?.mode === 'new-account' && (
          <NewAccountDialog
            lists={lists.lists}
            onSaveColor={lists.saveColor}
            onRemoveColor={lists.removeColor}
            onCreated={() => {
              closeHost();
              loaded.reload();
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
            categories={entryLists.lists.categories}
            cards={loaded.cards}
            addCategory={entryLists.addCategory}
            onSaved={() => {
              closeHost();
              loaded.reload();
              entryLists.reload();
            }}
          />
        )}
      </DashboardDialogHost>
      {managerView && (
        <RecurringManagerDialog
          view={managerView}
          recurring={recurring}
          cards={loaded.cards}
          categories={entryLists.lists.categories}
          onChanged={loaded.reload}
          onView={setManagerView}
          onClose={() => setManagerView(null)}
        />
      )}
      {debitOrderOpen && (
        <DebitOrderDialog
          editing={null}
          choices={null}
          onSaved={closeDebitOrder}
          onClose={closeDebitOrder}
        />
      )}
      {newGoalOpen && (
        <GoalDialog
          layout="dashboard"
          goal={null}
          cards={loaded.cards}
          // The dashboard lists no goals of its own to read again.
          onSaved={() => undefined}
          onClose={() => setNewGoalOpen(false)}
        />
      )}
      {assetDay !== null && (
        <AssetQuickAddDialog
          today={assetDay}
          cards={loaded.cards}
          onSaved={() => setAssetDay(null)}
          onClose={() => setAssetDay(null)}
        />
      )}
      {policyOpen && (
        <NewPolicyDialog
          onClose={() => {
            setPolicyOpen(false);
            loaded.reload();
          }}
        />
      )}
      {storesOpen && <ManageStores lists={entryLists} onClose={() => setStoresOpen(false)} />}
      <CardListManagers open={manager} lists={lists} onClose={() => setManager(null)} />
      {allocationsOpen && <AllocationPresetsDialog onClose={() => setAllocationsOpen(false)} />}
      {deleteTarget && (
        <DeleteConfirmDialog
          target={deleteTarget}
          onClose={() => setDeleteTarget(null)}
          onDeleted={loaded.reload}
        />
      )}
      <PageGuide title="Page Guide" sections={DASHBOARD_GUIDE} tip={DASHBOARD_TIP} />
    </section>
  );
}
