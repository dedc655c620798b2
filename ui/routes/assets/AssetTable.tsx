// The table of the filtered assets, an expanded row followed by its detail tabs; with none, the
// empty state that offers the editor.
import { useState } from 'preact/hooks';
import type { AssetRow } from '../../api/assets';
import { AssetDetailPanel } from './AssetDetailPanel';
import { AssetTableRow } from './AssetTableRow';
import type { Asset } from '../../api/assetTypes';

export interface AssetTableProps {
  rows: AssetRow[];
  currency: string;
  today: string;
  expandedId: number | null;
  onExpand: (id: number) => void;
  onEdit: (asset: Asset) => void;
  onDelete: (row: AssetRow) => void;
  onAdd: () => void;
  onChanged: () => Promise<void>;
}

export function AssetTable(props: AssetTableProps) {
  const [editingValueId, setEditingValueId] = useState<number | null>(null);
  if (props.rows.length === 0) {
    return (
      <section class="plan-panel surface plan-empty-state">
        <h2>No assets yet</h2>
        <p>Track your property, vehicles, electronics, and investments</p>
        <button type="button" class="action-button primary" onClick={props.onAdd}>
          Add your first asset
        </button>
      </section>
    );
  }
  return (
    <section class="plan-panel surface">
      <table class="plan-table assets-table">
        <thead>
          <tr>
            <th class="expand-cell" />
            <th>Asset</th>
            <th class="amount">Purchased</th>
            <th class="amount">Current Value</th>
            <th class="amount">Gain / Loss</th>
            <th>Health</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {props.rows.map((row) => (
            <AssetRows
              key={row.id}
              row={row}
              {...props}
              editingValue={editingValueId === row.id}
              onEditingValue={(open) => setEditingValueId(open ? row.id : null)}
            />
          ))}
        </tbody>
      </table>
    </section>
  );
}

function AssetRows(
  props: AssetTableProps & {
    row: AssetRow;
    editingValue: boolean;
    onEditingValue: (open: boolean) => void;
  },
) {
  const { row } = props;
  const expanded = props.expandedId === row.id;
  return (
    <>
      <AssetTableRow
        row={row}
        currency={props.currency}
        expanded={expanded}
        editingValue={props.editingValue}
        onEditingValue={props.onEditingValue}
        onExpand={() => props.onExpand(row.id)}
        onEdit={() => props.onEdit(row)}
        onDelete={() => props.onDelete(row)}
        onChanged={props.onChanged}
      />
      {expanded && (
        <tr class="detail-row">
          <td colSpan={7}>
            <AssetDetailPanel
              row={row}
              currency={props.currency}
              today={props.today}
              onChanged={props.onChanged}
            />
          </td>
        </tr>
      )}
    </>
  );
}
