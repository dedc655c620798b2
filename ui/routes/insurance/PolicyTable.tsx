// The table of the filtered policy rows, an expanded row followed by its tabs; with none, the
// empty state that offers the dialog. Rows derived from assets are edited on the assets page.
import { Icon } from '../../components/icons';
import { Link } from '../../components/Link';
import { policyTypeInfo } from '../../dialogs/insurance/policyTypes';
import type { PolicyRow } from '../../api/assets';
import { formatMoney } from '../../lib/money';
import { ExpiryCell } from './ExpiryMarks';
import { PolicyDetailPanel } from './PolicyDetailPanel';
import type { Asset } from '../../api/assetTypes';

export interface PolicyTableProps {
  rows: PolicyRow[];
  assets: Asset[];
  currency: string;
  expandedKey: string | null;
  onExpand: (key: string) => void;
  onEdit: (row: PolicyRow) => void;
  onDelete: (row: PolicyRow) => void;
  onAdd: () => void;
}

function PolicyCell(props: { row: PolicyRow }) {
  const { row } = props;
  const info = policyTypeInfo(row.policy_type);
  const kind = row.policy_number ? `${info.label} | ${row.policy_number}` : info.label;
  return (
    <td>
      <div class="policy-cell">
        <span class="type-icon" style={{ '--type-color': info.color }}>
          <Icon name={info.icon} size={18} />
        </span>
        <div class="policy-names">
          <span class="policy-name">
            {row.name}
            {row.source === 'asset' && <span class="plan-tag">via asset</span>}
          </span>
          <span class="policy-kind">{kind}</span>
        </div>
      </div>
    </td>
  );
}

function Actions(props: PolicyTableProps & { row: PolicyRow }) {
  const { row } = props;
  if (row.source === 'asset')
    return (
      <td class="row-actions">
        <Link href="/assets" class="small-button" title="Managed on the Assets page">
          Assets
        </Link>
      </td>
    );
  return (
    <td class="row-actions">
      <button type="button" class="small-button" onClick={() => props.onEdit(row)}>
        Edit
      </button>
      <button type="button" class="small-button danger" onClick={() => props.onDelete(row)}>
        Delete
      </button>
    </td>
  );
}

function PolicyRows(props: PolicyTableProps & { row: PolicyRow }) {
  const { row, currency } = props;
  const expanded = props.expandedKey === row.key;
  return (
    <>
      <tr class={expanded ? 'is-expanded' : undefined}>
        <td class="expand-cell">
          <button
            type="button"
            class="icon-button small"
            aria-label="Expand details"
            aria-expanded={expanded}
            onClick={() => props.onExpand(row.key)}
          >
            <Icon name={expanded ? 'chevronDown' : 'chevronRight'} size={16} />
          </button>
        </td>
        <PolicyCell row={row} />
        <td>{row.provider || '—'}</td>
        <td class="amount">
          {row.monthly_premium > 0 ? formatMoney(row.monthly_premium, currency) : '—'}
        </td>
        <td class="amount">
          {row.coverage_amount === null ? '—' : formatMoney(row.coverage_amount, currency)}
        </td>
        <ExpiryCell row={row} />
        <Actions {...props} />
      </tr>
      {expanded && (
        <tr class="detail-row">
          <td colSpan={7}>
            <PolicyDetailPanel row={row} assets={props.assets} currency={currency} />
          </td>
        </tr>
      )}
    </>
  );
}

export function PolicyTable(props: PolicyTableProps) {
  if (props.rows.length === 0) {
    return (
      <section class="plan-panel surface plan-empty-state">
        <h2>No insurance policies yet</h2>
        <p>Track health, life, home and vehicle cover - premiums, coverage and renewals</p>
        <button type="button" class="action-button primary" onClick={props.onAdd}>
          Add your first policy
        </button>
      </section>
    );
  }
  return (
    <section class="plan-panel surface">
      <table class="plan-table policies-table">
        <thead>
          <tr>
            <th class="expand-cell" />
            <th>Policy</th>
            <th>Provider</th>
            <th class="amount">Monthly</th>
            <th class="amount">Coverage</th>
            <th>Expiry</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {props.rows.map((row) => (
            <PolicyRows key={row.key} row={row} {...props} />
          ))}
        </tbody>
      </table>
    </section>
  );
}
