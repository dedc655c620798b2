// The debit-orders page (/debit-orders): the figures over all orders, the table with each
// order's status and details, marking an order debited, and the debit-order dialog. Today, the
// statuses and the figures are the core's; each change reloads the page's one read.
import { useState } from 'preact/hooks';
import { ConfirmDialog } from '../../components/ConfirmDialog';
import { debitOrdersOverview, deleteDebitOrder, markDebitOrderDebited } from '../../api/debitOrders';
import { formatMoney } from '../../lib/money';
import type { DebitOrderRow } from '../../api/planningTypes';
import { couldNotDelete, useSaving } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { withCurrency } from '../../api/settings';
import { usePageRead } from '../../lib/usePageRead';
import { DebitOrderDialog } from '../../dialogs/planning/DebitOrderDialog';
import { LoadingOrFailure } from '../../dialogs/planning/LoadingOrFailure';
import { PLAN_CONFIRM_LOOK } from '../../dialogs/planning/planConfirmLook';
import { DebitFigures, StatusLegend } from './DebitFigures';
import { DebitOrderTable } from './DebitOrderTable';
import '../../components/panels.css';
import './debitOrders.css';

const readPage = () => withCurrency(debitOrdersOverview);

// The dialog open on a new order or on one order.
type DialogState = { order: DebitOrderRow | null } | null;

export function DebitOrdersPage() {
  const read = usePageRead(readPage, null, 'debit orders');
  const [dialog, setDialog] = useState<DialogState>(null);
  const [expandedId, setExpandedId] = useState<number | null>(null);
  const marking = useSaving();
  const [deleting, setDeleting] = useState<DebitOrderRow | null>(null);
  const overview = read.loaded?.figures ?? null;
  const currency = read.loaded?.currency ?? 'ZAR';

  // The button stays disabled from the press until the reloaded list is shown, and the core
  // records the run shown once, so a double click or a second window records one debit. A
  // refusal reloads too, to show the run the order is at now.
  function mark(order: DebitOrderRow) {
    marking.run(async () => {
      try {
        await markDebitOrderDebited(order);
      } finally {
        await read.reload();
      }
      showToast(`${order.name} marked as debited`);
    });
  }

  async function confirmDelete(order: DebitOrderRow) {
    try {
      await deleteDebitOrder(order);
    } catch (refusal) {
      // Gone or changed in another window: show the orders as they now are.
      setDeleting(null);
      couldNotDelete(refusal);
      await read.reload();
      return;
    }
    setExpandedId((open) => (open === order.id ? null : open));
    showToast('Debit order deleted');
    setDeleting(null);
    await read.reload();
  }

  function body() {
    if (!overview) return <LoadingOrFailure failure={read.failure} />;
    return (
      <>
        <DebitFigures overview={overview} currency={currency} />
        {overview.orders.length === 0 ? (
          <div class="debit-empty surface">
            <p class="debit-empty-title">No debit orders yet</p>
            <p>Track automatic monthly deductions like insurance, subscriptions, and gym contracts</p>
            <button type="button" class="action-button primary" onClick={() => setDialog({ order: null })}>
              Add your first debit order
            </button>
          </div>
        ) : (
          <>
            <StatusLegend />
<div class="plan-panel surface">
            <DebitOrderTable
              orders={overview.orders}
              currency={currency}
              expandedId={expandedId}
              marking={marking.saving}
              onExpand={(order) => setExpandedId((open) => (open === order.id ? null : order.id))}
              onEdit={(order) => setDialog({ order })}
              onDelete={setDeleting}
              onMark={mark}
            />
</div>
          </>
        )}
      </>
    );
  }

  return (
    <section class="plan-page">
      <header class="plan-header">
        <h1 class="display-heading">Debit Orders</h1>
        <button type="button" class="action-button primary" onClick={() => setDialog({ order: null })}>
          New Debit Order
        </button>
      </header>
      {body()}
      {dialog && overview && (
        <DebitOrderDialog
          editing={dialog.order}
          choices={overview}
          onSaved={() => {
            setDialog(null);
            read.reload();
          }}
          onClose={() => setDialog(null)}
        />
      )}
      {deleting && (
        <ConfirmDialog
          title="Delete Debit Order?"
          text={
            `${deleting.name} (${formatMoney(deleting.amount, currency)}/mo) ` +
            'will be permanently removed.'
          }
          confirmLabel="Delete"
          look={PLAN_CONFIRM_LOOK}
          onConfirm={() => confirmDelete(deleting)}
          onClose={() => setDeleting(null)}
        />
      )}
    </section>
  );
}
