// "All Contributions": every contribution as loaded (latest date first), each deleted at once by
// its button, and "Clear All" behind a confirmation, which deletes the contributions it counted
// or none. A delete refused because the store moved on closes the confirmation; the page reads
// again (storeMoved.ts).
import { useState } from 'preact/hooks';
import { ConfirmDialog } from '../../components/ConfirmDialog';
import { PLAN_CONFIRM_LOOK } from '../../components/PlanHeader';
import { Icon } from '../../components/icons';
import { formatMoney } from '../../lib/money';
import { closedAsStale, couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import {
  type TfsaContributionRow,
  type TfsaOverview,
  deleteAllTfsaContributions,
  deleteTfsaContribution,
} from '../../api/tfsa';

const contributions = (count: number) => (count === 1 ? 'contribution' : 'contributions');

function CardCell(props: { row: TfsaContributionRow }) {
  const { cardName, cardColor } = props.row;
  if (cardName === null) return <td>--</td>;
  return (
    <td>
      <span class="color-dot" style={{ '--dot': cardColor ?? 'transparent' }} />
      {cardName}
    </td>
  );
}

export function ContributionsTable(props: {
  overview: TfsaOverview;
  onChanged: () => Promise<void>;
}) {
  const { contributions: rows, lifetimeTotal, currency } = props.overview;
  const [confirming, setConfirming] = useState(false);
  const total = formatMoney(lifetimeTotal, currency);

  // The write, then the reload and the toast; a failed write is told and changes nothing.
  async function change(write: () => Promise<unknown>, toast: string): Promise<boolean> {
    try {
      await write();
    } catch (refusal) {
      if (!closedAsStale(refusal, () => setConfirming(false))) couldNotSave(refusal);
      return false;
    }
    await props.onChanged();
    showToast(toast);
    return true;
  }

  async function clearAll() {
    const cleared = await change(
      () => deleteAllTfsaContributions(rows),
      'All contributions cleared',
    );
    if (cleared) setConfirming(false);
  }

  return (
    <section class="plan-panel surface" aria-labelledby="tfsa-all-title">
      <div class="plan-panel-head">
        <h2 id="tfsa-all-title">All Contributions</h2>
        <div class="plan-panel-side">
          <span>{`${rows.length} total · ${total} lifetime`}</span>
          {rows.length > 0 && (
            <button type="button" class="action-button" onClick={() => setConfirming(true)}>
              Clear All
            </button>
          )}
        </div>
      </div>
      {rows.length === 0 ? (
        <p class="plan-empty">
          No contributions logged yet. Use the form above to add your first TFSA contribution.
        </p>
      ) : (
        <table class="plan-table">
          <thead>
            <tr>
              <th>Date</th>
              <th>Description</th>
              <th>Card</th>
              <th class="amount">Amount</th>
              <th />
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.id}>
                <td class="figures">{row.date}</td>
                <td>{row.description || '--'}</td>
                <CardCell row={row} />
                <td class="amount positive">{formatMoney(row.amount, currency)}</td>
                <td class="tfsa-row-action">
                  <button
                    type="button"
                    class="icon-button small"
                    aria-label="Delete contribution"
                    onClick={() =>
                      change(() => deleteTfsaContribution(row), 'Contribution removed')
                    }
                  >
                    <Icon name="trash" size={16} />
                  </button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {confirming && (
        <ConfirmDialog
          title="Clear all TFSA contributions?"
          text={`This will permanently delete ${rows.length} ${contributions(rows.length)} (${total} total). This cannot be undone.`}
          confirmLabel="Clear All"
          look={PLAN_CONFIRM_LOOK}
          onConfirm={clearAll}
          onClose={() => setConfirming(false)}
        />
      )}
    </section>
  );
}
