// The transactions register (/transactions): the whole history with filters, search, the
// filtered total, paging, selection with bulk delete, the in-row editor, the transfer editor
// and the activity feed. The core filters, counts and sums; the page reads 50 rows at a time.
// Every write sends the rows as the page showed them; one refused because a row changed or went
// meanwhile makes the register read again (useRegister), and an editor on that row closes.
import { useEffect, useMemo, useState } from 'preact/hooks';
import { ConfirmDialog, type ConfirmLook } from '../../components/ConfirmDialog';
import { TransactionHeads } from '../../components/TransactionPanels';
import { AllocateIncomeDialog, incomeOf } from '../../dialogs/transactions/AllocateIncomeDialog';
import { PageGuide } from '../../components/GuideDialog';
import { LoadFailure } from '../../components/LoadFailure';
import { buildActivityFeed } from '../../api/activity';
import { deleteTransaction, deleteTransferPair, listTransferLegs } from '../../api/ledger';
import { formatMoney } from '../../lib/money';
import { deleteSelectedInFilter, type RegisterRow } from '../../api/register';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { ActivityView } from './ActivityView';
import { FilterBar } from './FilterBar';
import { InlineTransactionEditor } from './InlineTransactionEditor';
import { type Panel, TransactionRow } from './TransactionRow';
import { type TransferEdit, TransferEditDialog } from './TransferEditDialog';
import { TRANSACTIONS_GUIDE_SECTIONS, TRANSACTIONS_GUIDE_TIP } from './transactionsGuide';
import {
  ALL_FILTERS,
  type Filters,
  deletedCountText,
  isRecurringMatch,
  registerFilter,
} from './transactionsView';
import { useRegister } from './useRegister';
import './transactions.css';
import type { ActivityItem } from '../../api/activity';
import type { Transaction } from '../../api/ledgerTypes';
import type { Shown } from '../../api/answers';

const CONFIRM_LOOK: ConfirmLook = {
  panel: 'tx-confirm',
  actions: 'tx-dialog-actions',
  cancel: 'tx-secondary',
  confirm: 'tx-danger',
};

// The sum of the filter result; a dash while it means nothing (transfers, nothing loaded). Rows
// stored before amounts were bounded can sum beyond any number, which is said rather than shown
// as infinity.
function FilteredTotal(props: { total: number | null; currency: string }) {
  const { total } = props;
  if (total === null) return <strong>—</strong>;
  if (!Number.isFinite(total)) return <strong class="tx-negative">Too large to show</strong>;
  return (
    <strong class={total >= 0 ? 'tx-positive' : 'tx-negative'}>
      {(total >= 0 ? '+' : '-') + formatMoney(Math.abs(total), props.currency)}
    </strong>
  );
}

export function TransactionsPage() {
  const [filters, setFilters] = useState<Filters>(ALL_FILTERS);
  // The selected rows: each id with the version it was shown with when selected.
  const [selection, setSelection] = useState<ReadonlyMap<number, number>>(new Map());
  const filter = useMemo(() => registerFilter(filters), [filters]);
  const register = useRegister(filter, selection);
  const { lists, totals } = register;
  // The breakdown and the currency panel are open on one row each, independently.
  const [panels, setPanels] = useState<Record<Panel, number | null>>({
    breakdown: null,
    currency: null,
  });
  const [editing, setEditing] = useState<Transaction | null>(null);
  const [transfer, setTransfer] = useState<TransferEdit | null>(null);
  const [pendingDelete, setPendingDelete] = useState<Transaction | null>(null);
  const [allocating, setAllocating] = useState<Transaction | null>(null);
  const [bulkConfirm, setBulkConfirm] = useState(false);
  const [activityOn, setActivityOn] = useState(false);
  const [feed, setFeed] = useState<ActivityItem[]>([]);
  const [feedLoading, setFeedLoading] = useState(false);

  const cards = useMemo(() => new Map(lists.cards.map((card) => [card.id, card])), [lists.cards]);
  const title = (text: string) => lists.choices.titles[text] ?? text;
  const shown = register.rows ?? [];
  // Selected rows outside the filter result stay: the confirmation counts only what will go.
  const targetCount = register.selectedInFilter;
  const noun = targetCount === 1 ? 'transaction' : 'transactions';
  const allVisibleSelected = shown.length > 0 && shown.every((row) => selection.has(row.id));

  function toggle(rows: RegisterRow[], on: boolean) {
    const next = new Map(selection);
    for (const row of rows) {
      if (on) next.set(row.id, row.version);
      else next.delete(row.id);
    }
    setSelection(next);
  }

  // The selected rows as the user last saw them: as shown now, or as they were when selected
  // under another filter.
  function selectedRows(): Shown[] {
    const now = new Map(shown.map((row) => [row.id, row.version]));
    return [...selection].map(([id, version]) => ({ id, version: now.get(id) ?? version }));
  }

  // An editor open on a row that the register, read again, shows changed or gone closes.
  useEffect(() => {
    const open = editing;
    if (open === null || register.rows === null) return;
    if (!register.rows.some((row) => row.id === open.id && row.version === open.version))
      setEditing(null);
  }, [register.rows]);

  async function deleteSelected() {
    if (targetCount === 0) {
      setSelection(new Map());
      setBulkConfirm(false);
      return;
    }
    let deleted: number;
    try {
      deleted = await deleteSelectedInFilter(filter, selectedRows());
    } catch (error) {
      setSelection(new Map());
      setBulkConfirm(false);
      showToast(`Failed to delete transactions: ${refusalText(error)}`, 'error');
      return;
    }
    setSelection(new Map());
    setBulkConfirm(false);
    await register.reload();
    showToast(deletedCountText(deleted));
  }

  async function deleteOne(row: Transaction) {
    try {
      if (row.type === 'transfer' && row.transfer_pair_id !== null) await deleteTransferPair(row);
      else await deleteTransaction(row);
    } catch (error) {
      setPendingDelete(null);
      showToast(`Failed to delete transaction: ${refusalText(error)}`, 'error');
      return;
    }
    setPendingDelete(null);
    await register.reload();
    showToast('Transaction deleted');
  }

  async function toggleActivity() {
    const on = !activityOn;
    setActivityOn(on);
    if (!on || feed.length > 0) return;
    setFeedLoading(true);
    try {
      setFeed(await buildActivityFeed());
    } catch (error) {
      showToast(refusalText(error), 'error');
    } finally {
      setFeedLoading(false);
    }
  }

  // A transfer opens with both legs of its pair; a leg that lost its pair stands alone, since
  // every row without a pair id would otherwise count as its partner.
  async function editRow(row: Transaction) {
    if (row.type !== 'transfer') return setEditing(row);
    try {
      const pair = row.transfer_pair_id;
      setTransfer({ row, legs: pair === null ? [row] : await listTransferLegs(pair) });
    } catch (error) {
      showToast(refusalText(error), 'error');
    }
  }

  function body() {
    if (register.loading) return <p class="tx-empty">Loading...</p>;
    if (register.failure) return <LoadFailure text={register.failure} />;
    if (totals?.all === 0)
      return <p class="tx-empty">No transactions yet. Add one from the Dashboard.</p>;
    if (register.rows === null) return null;
    if (shown.length === 0) return <p class="tx-empty">No transactions match these filters.</p>;
    return (
      <table class="tx-table">
        <thead>
          <tr>
            <th />
            <TransactionHeads />
            <th />
          </tr>
        </thead>
        <tbody>
          {shown.map((row) =>
            editing?.id === row.id ? (
              <InlineTransactionEditor
                key={row.id}
                row={row}
                cards={lists.cards}
                currency={lists.currency}
                onCancel={() => setEditing(null)}
                onSaved={async () => {
                  setEditing(null);
                  await register.reload();
                }}
              />
            ) : (
              <TransactionRow
                key={row.id}
                row={row}
                currency={lists.currency}
                card={row.account_id === null ? undefined : cards.get(row.account_id)}
                title={title}
                hasDocuments={row.has_documents}
                selected={selection.has(row.id)}
                recurring={isRecurringMatch(row, lists.recurring)}
                breakdownOpen={panels.breakdown === row.id}
                currencyOpen={panels.currency === row.id}
                onToggleSelect={() => toggle([row], !selection.has(row.id))}
                onTogglePanel={(kind) =>
                  setPanels({ ...panels, [kind]: panels[kind] === row.id ? null : row.id })
                }
                onEdit={() => editRow(row)}
                onAllocate={() => setAllocating(row)}
                onDelete={() => setPendingDelete(row)}
              />
            ),
          )}
        </tbody>
      </table>
    );
  }

  return (
    <section class="page tx-page">
      <header class="tx-head">
        <div>
          <p class="tx-kicker">Full History</p>
          <h1>Transactions</h1>
        </div>
        <div class="tx-total">
          <span>Filtered Total</span>
          <FilteredTotal
            total={filters.type === 'transfer' || totals === null ? null : totals.total}
            currency={lists.currency}
          />
        </div>
        <button
          type="button"
          class="tx-secondary"
          title={activityOn ? 'Show Transactions' : 'Show Activity'}
          onClick={toggleActivity}
        >
          Activity
        </button>
      </header>
      {activityOn ? (
        <ActivityView feed={feed} loading={feedLoading} />
      ) : (
        <>
          <FilterBar
            filters={filters}
            cards={lists.cards}
            categories={lists.choices.categories}
            stores={lists.choices.stores}
            title={title}
            onChange={setFilters}
          />
          <div class="tx-selectbar">
            <label>
              <input
                type="checkbox"
                aria-label="Select all visible"
                checked={allVisibleSelected}
                onChange={() => toggle(shown, !allVisibleSelected)}
              />
              <span class="tx-count">
                {totals === null ? '' : `${totals.matching} of ${totals.all} total`}
              </span>
            </label>
            {selection.size > 0 && (
              <span class="tx-selected-bar">
                {`${selection.size} selected`}
                <button
                  type="button"
                  class="tx-danger"
                  disabled={targetCount === 0}
                  onClick={() => setBulkConfirm(true)}
                >
                  Delete selected
                </button>
                <button type="button" class="tx-secondary" onClick={() => setSelection(new Map())}>
                  Cancel
                </button>
              </span>
            )}
          </div>
          {body()}
          {register.more > 0 && (
            <button type="button" class="tx-more" onClick={register.loadMore}>
              {`Load ${register.more} more`}
            </button>
          )}
        </>
      )}
      {bulkConfirm && (
        <ConfirmDialog
          title={`Delete ${targetCount} ${noun}?`}
          text={`This will permanently remove all ${targetCount} selected ${noun}. This can't be undone.`}
          confirmLabel="Delete Selected"
          look={CONFIRM_LOOK}
          onConfirm={deleteSelected}
          onClose={() => setBulkConfirm(false)}
        />
      )}
      {pendingDelete && (
        <ConfirmDialog
          title="Delete transaction?"
          text={`This will permanently remove "${pendingDelete.description}". This can't be undone.`}
          confirmLabel="Delete"
          look={CONFIRM_LOOK}
          onConfirm={() => deleteOne(pendingDelete)}
          onClose={() => setPendingDelete(null)}
        />
      )}
      {transfer && (
        <TransferEditDialog
          edit={transfer}
          cards={lists.cards}
          onClose={() => setTransfer(null)}
          onSaved={async () => {
            setTransfer(null);
            await register.reload();
          }}
        />
      )}
      {allocating && (
        <AllocateIncomeDialog
          {...incomeOf(allocating, lists.currency)}
          onDone={async () => {
            setAllocating(null);
            await register.reload();
          }}
        />
      )}
      <PageGuide title="Page Guide" sections={TRANSACTIONS_GUIDE_SECTIONS} tip={TRANSACTIONS_GUIDE_TIP} />
    </section>
  );
}
