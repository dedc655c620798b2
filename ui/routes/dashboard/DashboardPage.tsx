// The dashboard (route "/"): the net-worth box and tiles, the cards area with its strip, the
// Financial Ratios, the tab panel, the rail of actions, the dialog host (HostDialogs), the list
// managers, the recurring manager, the income allocation dialogs, the goal, asset, debit-order
// and policy dialogs, the delete confirmation and the guide. Everything shown comes from the
// core's one snapshot (and the goal list); the page keeps which dialog is open and what it
// opened with.
import { useMemo, useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { AllocateIncomeDialog, incomeOf } from '../../dialogs/transactions/AllocateIncomeDialog';
import { AssetQuickAddDialog } from '../../dialogs/assets/AssetQuickAddDialog';
import { withCurrency } from '../../api/settings';
import type { RecentRow } from '../../api/dashboardTypes';
import { refusalText } from '../../lib/refusal';
import { setAccountHidden } from '../../api/ledger';
import { recurringOverview } from '../../api/recurring';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { usePageRead } from '../../lib/usePageRead';
import { DebitOrderDialog } from '../../dialogs/planning/DebitOrderDialog';
import { AllocationPresetsDialog } from './distribution/AllocationPresetsDialog';
import { CardListManagers, type CardListManager } from './CardListManagers';
import { CardsArea, type Segment } from './CardsArea';
import { DashboardRail, type RailActionId } from './DashboardRail';
import { DashboardFigures } from './DashboardFigures';
import { DashboardLists } from './DashboardLists';
import { DashboardTabs, tallestRecentRows } from './DashboardTabs';
import { DASHBOARD_GUIDE, DASHBOARD_TIP } from './dashboardGuide';
import { DeleteConfirmDialog, type DeleteTarget } from './DeleteConfirmDialog';
import { GoalDialog } from '../../dialogs/goals/GoalDialog';
import { ManageStores } from '../../dialogs/transactions/ManageStores';
import { FinancialRatios } from './FinancialRatios';
import { HostDialogs, type HostOpening } from './HostDialogs';
import { NewPolicyDialog } from './NewPolicyDialog';
import { RecurringManagerDialog, type ManagerView } from './recurring/RecurringManagerDialog';
import { useCardLists } from './useCardLists';
import { useDashboard } from './useDashboard';
import { readGoals, useListActions } from './useListActions';
import { useEntryForms } from '../../dialogs/transactions/useEntryForms';
import { useEntryLists } from '../../dialogs/transactions/useEntryLists';
import { transactionFill, transferFill } from '../../dialogs/transactions/transactionForm';
import './dashboard.css';
import { listWindfallPresets } from '../../api/distribution';
import type { WindfallPreset } from '../../api/distributionTypes';
import type { GoalRow } from '../../api/goals';
import type { AccountWithBalance } from '../../api/ledgerTypes';

const readRecurring = () => withCurrency(recurringOverview);

const NO_CARDS: AccountWithBalance[] = [];

const RAIL_MANAGERS: Partial<Record<RailActionId, CardListManager>> = {
  'manage-types': 'types',
  'manage-purposes': 'purposes',
};

export function DashboardPage() {
  const dashboard = useDashboard(tallestRecentRows());
  const { snapshot, load } = dashboard;
  const cards = snapshot?.cards ?? NO_CARDS;
  const currency = snapshot?.currency ?? 'ZAR';
  const badges = useMemo(
    () => new Map((snapshot?.badges ?? []).map((badge) => [badge.id, badge])),
    [snapshot?.badges],
  );
  const goals = usePageRead(readGoals, null, 'goals');
  const [segment, setSegment] = useState<Segment>('all');
  const [showHidden, setShowHidden] = useState(false);
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [host, setHost] = useState<HostOpening | null>(null);
  const [manager, setManager] = useState<CardListManager | null>(null);
  const [deleteTarget, setDeleteTarget] = useState<DeleteTarget | null>(null);
  const [storesOpen, setStoresOpen] = useState(false);
  const [allocationsOpen, setAllocationsOpen] = useState(false);
  // The goal dialog's goal: null for a new one, undefined while closed.
  const [goalOpen, setGoalOpen] = useState<GoalRow | null | undefined>(undefined);
  const [assetOpen, setAssetOpen] = useState(false);
  const [allocating, setAllocating] = useState<RecentRow | null>(null);
  const [policyOpen, setPolicyOpen] = useState(false);
  const [managerView, setManagerView] = useState<ManagerView | null>(null);
  const [debitOrderOpen, setDebitOrderOpen] = useState(false);
  const recurring = usePageRead(readRecurring, null, 'recurring items');
  const entryLists = useEntryLists();
  const entries = useEntryForms({
    cards,
    home: currency,
    lists: entryLists,
    reloadCards: load,
    scope: { segment, selectedAccountId: selectedId },
  });
  const lists = useCardLists({ onPurposeRemoved: load });
  const listActions = useListActions({
    load,
    goals,
    onEditEntry: (row) =>
      setHost({
        mode: row.type === 'income' ? 'income' : 'expense',
        entry: transactionFill(row, currency),
      }),
    onEditTransfer: (row, legs) => setHost({ mode: 'transfer', transfer: transferFill(row, legs) }),
    onAllocate: setAllocating,
    onDelete: setDeleteTarget,
    onEditBudget: (budget) => setHost({ mode: 'edit-budget', budget }),
    onGoal: setGoalOpen,
    onManager: openManager,
    onNewAsset: () => setAssetOpen(true),
  });
  const { read } = dashboard;

  // The manager's list is read again as it opens: the Bills tab may have logged or skipped an
  // item since.
  function openManager(view: ManagerView) {
    recurring.reload();
    setManagerView(view);
  }

  function scope(chosen: Segment, selected: number | null) {
    setSegment(chosen);
    setSelectedId(selected);
    read({ segment: chosen, selectedAccountId: selected });
  }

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
      openManager({ view: 'list' });
    } else if (id === 'income-allocation') {
      setAllocationsOpen(true);
    } else if (id === 'add-debit-order') {
      setDebitOrderOpen(true);
    } else if (id === 'new-goal') {
      setGoalOpen(null);
    } else if (id === 'new-asset') {
      setAssetOpen(true);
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
    load();
  }

  async function toggleHidden(card: AccountWithBalance) {
    try {
      await setAccountHidden(card, !card.hidden);
    } catch (refusal) {
      couldNotSave(refusal);
      return;
    }
    await load();
    showToast(card.hidden ? 'Card unhidden' : 'Card hidden');
  }

  return (
    <section class="dashboard">
      {snapshot && (
        <DashboardFigures
          netWorth={snapshot.figures.netWorth}
          split={snapshot.breakdown}
          tiles={snapshot.tiles}
          currency={currency}
        />
      )}
      <CardsArea
        cards={cards}
        failure={dashboard.failure}
        badges={badges}
        currency={currency}
        segment={segment}
        showHidden={showHidden}
        selectedId={selectedId}
        lists={lists.lists}
        colors={lists}
        onSegment={(chosen) => scope(chosen, null)}
        onToggleShowHidden={() => {
          setShowHidden(!showHidden);
          read({ showHidden: !showHidden });
        }}
        onClearSelection={() => scope(segment, null)}
        onSelect={(card) => scope(segment, selectedId === card.id ? null : card.id)}
        onToggleHidden={toggleHidden}
        onDelete={(card) =>
          setDeleteTarget({ kind: 'account', id: card.id, version: card.version, label: card.name })
        }
        onDistribute={(card) => setHost({ mode: 'distribute', sourceId: card.id })}
        onChanged={load}
        onAddCard={() => setHost({ mode: 'new-account' })}
      />
      {snapshot && (
        <FinancialRatios
          ratios={snapshot.ratios}
          monthIncome={snapshot.figures.monthIncome}
          creditPayments={snapshot.figures.creditPayments}
        />
      )}
      <DashboardTabs
        onSearch={dashboard.searchFor}
        onRecentRows={dashboard.recentRows}
        list={(tab, rows) =>
          snapshot && (
            <DashboardLists
              tab={tab}
              rows={rows}
              snapshot={snapshot}
              goals={goals.loaded?.goals ?? []}
              search={dashboard.search}
              actions={listActions}
            />
          )
        }
      />
      <DashboardRail
        badges={{ recurring: snapshot?.figures.dueCount ?? 0 }}
        onAction={railAction}
      />
      <HostDialogs
        host={host}
        cards={cards}
        currency={currency}
        entryLists={entryLists}
        cardLists={lists}
        entries={entries}
        onRecurs={recurring.reload}
        onChanged={load}
        onClose={closeHost}
      />
      {managerView && (
        <RecurringManagerDialog
          view={managerView}
          recurring={recurring}
          cards={cards}
          categories={entryLists.lists.categories}
          onChanged={load}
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
      {goalOpen !== undefined && (
        <GoalDialog
          layout="dashboard"
          goal={goalOpen}
          cards={cards}
          onSaved={goals.reload}
          onClose={() => setGoalOpen(undefined)}
        />
      )}
      {assetOpen && snapshot && (
        <AssetQuickAddDialog
          today={snapshot.today}
          cards={cards}
          onSaved={() => {
            setAssetOpen(false);
            read({});
          }}
          onClose={() => setAssetOpen(false)}
        />
      )}
      {allocating && (
        <AllocateIncomeDialog
          {...incomeOf(allocating, currency)}
          onDone={() => {
            setAllocating(null);
            load();
          }}
        />
      )}
      {policyOpen && (
        <NewPolicyDialog
          onClose={() => {
            setPolicyOpen(false);
            load();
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
          onDeleted={() => {
            load();
            if (deleteTarget.kind === 'goal') goals.reload();
          }}
        />
      )}
      <PageGuide title="Page Guide" sections={DASHBOARD_GUIDE} tip={DASHBOARD_TIP} />
    </section>
  );
}
