// "Saved Simulations": the history, newest first. A row loads its stored estimate when clicked;
// a row whose stored text cannot be read shows no figures and cannot be loaded.
import { formatMoney } from '../../lib/money';
import type { TaxHistoryRow } from '../../api/tools';

export function TaxHistory(props: {
  rows: readonly TaxHistoryRow[];
  onLoad: (row: TaxHistoryRow) => void;
  onRemove: (row: TaxHistoryRow) => void;
}) {
  if (props.rows.length === 0) return null;
  return (
    <section class="tool-history surface">
      <h2>Saved Simulations</h2>
      <ul>
        {props.rows.map((row) => (
          <li key={row.id}>
            <button
              type="button"
              class="tool-history-row"
              disabled={!row.result}
              onClick={() => props.onLoad(row)}
            >
              <span class="tool-history-label">{row.label}</span>
              <span class="tool-history-meta">{`${row.taxYear} · ${row.date}`}</span>
              {row.result && (
                <span class="figures">{`${formatMoney(row.result.netMonthly, 'ZAR')}/mo`}</span>
              )}
            </button>
            <button type="button" class="tool-remove" onClick={() => props.onRemove(row)}>
              Remove
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
