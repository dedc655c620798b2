// The wallet's holdings: one line per currency with where its amount comes from, its value in
// the home currency, and the edit and remove buttons of a manual holding.
import { DecimalField } from '../../components/DecimalField';
import type { Wallet, WalletHolding } from '../../api/currencyTools';
import { formatMoney } from '../../lib/money';
import { formatNumber } from '../../lib/numbers';

export interface HoldingEdit {
  currency: string;
  amount: string;
}

function plural(count: number) {
  return `${count} transaction${count === 1 ? '' : 's'}`;
}

function source(row: WalletHolding) {
  if (row.manualAmount > 0 && row.transactionCount > 0)
    return `Manual + ${plural(row.transactionCount)}`;
  if (row.manualAmount > 0) return 'Manual holding';
  return `From ${plural(row.transactionCount)}`;
}

export function WalletHoldings(props: {
  wallet: Wallet;
  edit: HoldingEdit | null;
  onEdit: (edit: HoldingEdit | null) => void;
  // A holding write is running: the buttons that write wait for its answer.
  busy: boolean;
  onSaveEdit: () => void;
  onRemove: (currency: string) => void;
  onClearManual: () => void;
}) {
  const { wallet, edit } = props;
  if (wallet.rows.length === 0)
    return (
      <div class="tool-placeholder">
        <p>No holdings yet.</p>
        <p>
          Add a currency above, or log foreign-currency transactions and they'll show up here too.
        </p>
      </div>
    );
  return (
    <div class="tool-block">
      <div class="tool-row tool-heading-row">
        <h3>Your Holdings</h3>
        {wallet.manual && (
          <button
            type="button"
            class="tool-remove"
            disabled={props.busy}
            onClick={props.onClearManual}
          >
            Clear manual
          </button>
        )}
      </div>
      <ul class="tool-holdings">
        {wallet.rows.map((row) => (
          <li key={row.currency}>
            <div>
              <strong>{row.currency}</strong>
              <small>{source(row)}</small>
              {row.transactionCount > 0 && (
                <small>{`Avg rate: ${formatNumber(row.avgRate, 4)}`}</small>
              )}
            </div>
            {edit?.currency === row.currency ? (
              <div class="tool-row">
                <span>Manual:</span>
                <DecimalField
                  label={`${row.currency} manual amount`}
                  value={edit.amount}
                  onChange={(amount) => props.onEdit({ currency: row.currency, amount })}
                />
                <button
                  type="button"
                  class="tool-primary"
                  disabled={props.busy}
                  onClick={props.onSaveEdit}
                >
                  Save
                </button>
                <button type="button" onClick={() => props.onEdit(null)}>
                  Cancel
                </button>
              </div>
            ) : (
              <div class="tool-holding-value">
                <span class="figures">
                  {`${formatNumber(row.originalTotal, 2)} ${row.currency}`}
                </span>
                <small class="figures">
                  {row.convertedTotal > 0
                    ? `≈ ${formatMoney(row.convertedTotal, wallet.home)}`
                    : 'Rate not set'}
                </small>
                {row.manualAmount > 0 && (
                  <span class="tool-row">
                    <button
                      type="button"
                      title="Edit manual holding amount"
                      onClick={() =>
                        props.onEdit({ currency: row.currency, amount: String(row.manualAmount) })
                      }
                    >
                      Edit
                    </button>
                    <button
                      type="button"
                      class="tool-remove"
                      title="Remove manual holding"
                      disabled={props.busy}
                      onClick={() => props.onRemove(row.currency)}
                    >
                      Remove
                    </button>
                  </span>
                )}
              </div>
            )}
          </li>
        ))}
      </ul>
    </div>
  );
}
