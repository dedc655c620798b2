// The transactions register (/transactions): the whole history with filters, search, the
// filtered total, paging, selection with bulk delete, the in-row editor, the transfer editor
// and the activity feed.
import { useEffect, useMemo, useState } from 'preact/hooks';
import { ConfirmDialog, type ConfirmLook } from '../../components/ConfirmDialog';
import { AllocateIncomeDialog } from '../../entry/AllocateIncomeDialog';
import { PageGuide } from '../../components/GuideDialog';
import { LoadFailure } from '../../components/LoadFailure';
import { buildActivityFeed } from '../../lib/activity';
import { deleteTransaction, deleteTransactions, deleteTransferPair } from '../../lib/ledger';
import { formatMoney } from '../../lib/money';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { ActivityItem, Transaction } from '../../lib/types';
import { ActivityView } from './ActivityView';
import { FilterBar } from './FilterBar';
import { InlineTransactionEditor } from './InlineTransactionEditor';
import { type Panel, TransactionRow } from './TransactionRow';
import { TransferEditDialog } from './TransferEditDialog';
import { TRANSACTIONS_GUIDE_SECTIONS, TRANSACTIONS_GUIDE_TIP } from './transactionsGuide';
import {
  ALL_FILTERS,
  type Filters,
  TRANSACTIONS_PAGE_SIZE,
  categoryOptions,
  deletedCountText,
  filterRows,
  isRecurringMatch,
  storeOptions,
} from './transactionsView';
import { useRegister } from './useRegister';
import './transactions.css';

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
  const { register, loading, failure, load, reloadLists } = useRegister();
  const [filters, setFilters] = useState<Filters>(ALL_FILTERS);
  const [visible, setVisible] = useState(TRANSACTIONS_PAGE_SIZE);
  const [selection, setSelection] = useState<Set<number>>(new Set());
  // The breakdown and the currency panel are open on one row each, independently.
  const [panels, setPanels] = useState<Record<Panel, number | null>>({
    breakdown: null,
    currency: null,
  });
  const [editing, setEditing] = useState<Transaction | null>(null);
  const [transfer, setTransfer] = useState<Transaction | null>(null);
  const [pendingDelete, setPendingDelete] = useState<Transaction | null>(null);
  const [allocating, setAllocating] = useState<Transaction | null>(null);
  const [bulkConfirm, setBulkConfirm] = useState(false);
  const [activityOn, setActivityOn] = useState(false);
  const [feed, setFeed] = useState<ActivityItem[]>([]);
  const [feedLoading, setFeedLoading] = useState(false);

  useEffect(() => {
    load();
  }, []);

  const cards = useMemo(
    () => new Map(register.cards.map((card) => [card.id, card])),
    [register.cards],
  );
  const filtered = useMemo(
    () => filterRows(register.rows, cards, filters),
    [register.rows, cards, filters],
  );
  useEffect(() => setVisible(TRANSACTIONS_PAGE_SIZE), [filtered]);

  const title = (text: string) => register.titles.get(text) ?? text;
  const shown = filtered.slice(0, visible);
  const remaining = filtered.length - shown.length;
  const total = filtered.reduce((sum, row) => sum + row.amount, 0);
  // Selected rows outside the filter result stay: the confirmation counts only what will go.
  const targetCount = filtered.filter((row) => selection.has(row.id)).length;
  const noun = targetCount === 1 ? 'transaction' : 'transactions';
  const allVisibleSelected = shown.length > 0 && shown.every((row) => selection.has(row.id));

  function toggle(ids: number[], on: boolean) {
    const next = new Set(selection);
    for (const id of ids) {
      if (on) next.add(id);
      else next.delete(id);
    }
    setSelection(next);
  }

  async function deleteSelected() {
    const target = filtered.filter((row) => selection.has(row.id)).map((row) => row.id);
    if (target.length === 0) {
      setSelection(new Set());
      setBulkConfirm(false);
      return;
    }
    try {
      await deleteTransactions(target);
    } catch (error) {
      showToast(`Failed to delete transactions: ${refusalText(error)}`, 'error');
      return;
    }
    setSelection(new Set());
    setBulkConfirm(false);
    await load();
    showToast(deletedCountText(target.length));
  }

  async function deleteOne(row: Transaction) {
    try {
      if (row.type === 'transfer' && row.transfer_pair_id !== null)
        await deleteTransferPair(row.transfer_pair_id);
      else await deleteTransaction(row.id);
    } catch (error) {
      showToast(`Failed to delete transaction: ${refusalText(error)}`, 'error');
      return;
    }
    setPendingDelete(null);
    await load();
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

  function editRow(row: Transaction) {
    if (row.type === 'transfer') setTransfer(row);
    else setEditing(row);
  }

  function body() {
    if (loading) return <p class="tx-empty">Loading...</p>;
    if (failure) return <LoadFailure text={failure} />;
    if (register.rows.length === 0)
      return <p class="tx-empty">No transactions yet. Add one from the Dashboard.</p>;
    if (filtered.length === 0) return <p class="tx-empty">No transactions match these filters.</p>;
    return (
      <table class="tx-table">
        <thead>
          <tr>
            <th />
            <th>Date</th>
            <th>Description</th>
            <th>Category</th>
            <th>Card</th>
            <th>Pay</th>
            <th>Amount</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {shown.map((row) =>
            editing?.id === row.id ? (
              <InlineTransactionEditor
                key={row.id}
                row={row}
                register={register}
                onCancel={() => setEditing(null)}
                onSaved={async () => {
                  setEditing(null);
                  await load();
                }}
                onListsChanged={reloadLists}
              />
            ) : (
              <TransactionRow
                key={row.id}
                row={row}
                currency={register.currency}
                card={row.account_id === null ? undefined : cards.get(row.account_id)}
                title={title}
                hasDocuments={register.marks.has(row.id)}
                selected={selection.has(row.id)}
                recurring={isRecurringMatch(row, register.recurring)}
                breakdownOpen={panels.breakdown === row.id}
                currencyOpen={panels.currency === row.id}
                onToggleSelect={() => toggle([row.id], !selection.has(row.id))}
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
            total={filters.type === 'transfer' || failure ? null : total}
            currency={register.currency}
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
            cards={register.cards}
            categories={categoryOptions(register.rows)}
            stores={storeOptions(register.rows)}
            title={title}
            onChange={setFilters}
          />
          <div class="tx-selectbar">
            <label>
              <input
                type="checkbox"
                aria-label="Select all visible"
                checked={allVisibleSelected}
                onChange={() =>
                  toggle(
                    shown.map((row) => row.id),
                    !allVisibleSelected,
                  )
                }
              />
              <span class="tx-count">{`${filtered.length} of ${register.rows.length} total`}</span>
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
                <button type="button" class="tx-secondary" onClick={() => setSelection(new Set())}>
                  Cancel
                </button>
              </span>
            )}
          </div>
          {body()}
          {!loading && remaining > 0 && (
            <button
              type="button"
              class="tx-more"
              onClick={() => setVisible(visible + TRANSACTIONS_PAGE_SIZE)}
            >
              {`Load ${Math.min(TRANSACTIONS_PAGE_SIZE, remaining)} more`}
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
          row={transfer}
          rows={register.rows}
          cards={register.cards}
          onClose={() => setTransfer(null)}
          onSaved={async () => {
            setTransfer(null);
            await load();
          }}
        />
      )}
      {allocating && (
        <AllocateIncomeDialog
          incomeDate={allocating.date}
          incomeDescription={allocating.description}
          incomeAmount={Math.abs(allocating.amount)}
          sourceAccountId={allocating.account_id ?? 0}
          currencyCode={register.currency}
          onDone={async () => {
            setAllocating(null);
            await load();
          }}
        />
      )}
      <PageGuide title="Page Guide" sections={TRANSACTIONS_GUIDE_SECTIONS} tip={TRANSACTIONS_GUIDE_TIP} />
    </section>
  );
}
