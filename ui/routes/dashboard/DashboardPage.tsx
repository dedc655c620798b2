// The dashboard (route "/"): the cards area with its strip, the tab panel, the rail of actions,
// the dialog host with the new-card, income/expense and transfer forms, the list managers, the
// delete confirmation and the guide.
import { useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { setAccountHidden } from '../../lib/ledger';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import type { AccountWithBalance } from '../../lib/types';
import { CardListManagers, type CardListManager } from './CardListManagers';
import { CardsArea, type Segment } from './CardsArea';
import { DashboardDialogHost, type HostMode } from './DashboardDialogHost';
import { DashboardRail, type RailActionId } from './DashboardRail';
import { DashboardTabs } from './DashboardTabs';
import { DASHBOARD_GUIDE, DASHBOARD_TIP } from './dashboardGuide';
import { DeleteConfirmDialog, type DeleteTarget } from './DeleteConfirmDialog';
import { ManageStores } from '../../entry/ManageStores';
import { NewAccountDialog } from './NewAccountDialog';
import { NEW_CARD_DEFAULTS } from './newCardForm';
import { useCardLists } from './useCardLists';
import { useDashboardCards } from './useDashboardCards';
import { useEntryForms } from '../../entry/useEntryForms';
import { useEntryLists } from '../../entry/useEntryLists';
import { TransactionDialog } from '../../entry/TransactionDialog';
import { TransferDialog } from '../../entry/TransferDialog';
import './dashboard.css';

const RAIL_MANAGERS: Partial<Record<RailActionId, CardListManager>> = {
  'manage-types': 'types',
  'manage-purposes': 'purposes',
};

export function DashboardPage() {
  const loaded = useDashboardCards();
  const [segment, setSegment] = useState<Segment>('all');
  const [showHidden, setShowHidden] = useState(false);
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [hostMode, setHostMode] = useState<HostMode | null>(null);
  const [hostMessage, setHostMessage] = useState('');
  const [form, setForm] = useState(NEW_CARD_DEFAULTS);
  const [manager, setManager] = useState<CardListManager | null>(null);
  const [deleteTarget, setDeleteTarget] = useState<DeleteTarget | null>(null);
  const [storesOpen, setStoresOpen] = useState(false);
  const entryLists = useEntryLists();
  const entries = useEntryForms({
    cards: loaded.cards,
    home: loaded.currency,
    lists: entryLists,
    reloadCards: loaded.reload,
    scope: { segment, selectedAccountId: selectedId },
  });
  const lists = useCardLists({
    onTypeRemoved: (type) => setForm((f) => (f.type === type ? { ...f, type: 'checking' } : f)),
    onPurposeRemoved: (purpose, cleared) => {
      setForm((f) => (f.purpose === purpose ? { ...f, purpose: '' } : f));
      loaded.updateCards((card) => (cleared.includes(card.id) ? { ...card, purpose: null } : card));
    },
  });

  function openHost(mode: HostMode) {
    setHostMode(mode);
    setHostMessage('');
  }

  function railAction(id: RailActionId) {
    if (id === 'income' || id === 'expense') {
      // The form opens once it knows today's date, so a quick save never meets an empty date.
      entries.resetEntry().finally(() => openHost(id));
    } else if (id === 'transfer') {
      entries.resetTransfer();
      openHost('transfer');
    } else if (id === 'manage-stores') {
      setStoresOpen(true);
    } else {
      setManager(RAIL_MANAGERS[id] ?? null);
    }
  }

  function closeHost() {
    setHostMode(null);
    setHostMessage('');
    entries.forgetEdits();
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
        onChanged={loaded.reload}
        onAddCard={() => {
          setForm(NEW_CARD_DEFAULTS);
          openHost('new-account');
        }}
      />
      <DashboardTabs />
      <DashboardRail onAction={railAction} />
      <DashboardDialogHost mode={hostMode} onClose={closeHost}>
        {(hostMode === 'income' || hostMode === 'expense') && (
          <TransactionDialog
            type={hostMode}
            form={entries.entry}
            update={entries.updateEntry}
            cards={loaded.cards}
            home={loaded.currency}
            lists={entryLists}
            message={hostMessage}
            onMessage={setHostMessage}
            onSaved={(saved) => {
              closeHost();
              entries.entrySaved(saved);
            }}
          />
        )}
        {hostMode === 'transfer' && (
          <TransferDialog
            form={entries.transfer}
            patch={entries.patchTransfer}
            cards={loaded.cards}
            message={hostMessage}
            onMessage={setHostMessage}
            onSaved={(edited) => {
              closeHost();
              entries.transferSaved(edited);
            }}
          />
        )}
        {hostMode === 'new-account' && <NewAccountDialog
          form={form}
          patch={(change) => setForm((f) => ({ ...f, ...change }))}
          lists={lists.lists}
          message={hostMessage}
          onMessage={setHostMessage}
          onSaveColor={lists.saveColor}
          onRemoveColor={lists.removeColor}
          onCreated={() => {
            setForm(NEW_CARD_DEFAULTS);
            closeHost();
            loaded.reload();
            showToast('Card added');
          }}
        />}
      </DashboardDialogHost>
      {storesOpen && (
        <ManageStores
          lists={entryLists}
          onRemoved={entries.clearStore}
          onClose={() => setStoresOpen(false)}
        />
      )}
      <CardListManagers open={manager} lists={lists} onClose={() => setManager(null)} />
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
