// One asset's row: the expand button, the asset with its type's icon, details and payment
// plan, the price, the value (updated in place), the gain or loss, the health mark, and the
// edit and delete buttons.
import { Icon } from '../../components/icons';
import { Meter } from '../../components/Meter';
import { assetTypeIcon } from '../../dialogs/assets/assetForm';
import type { AssetRow } from '../../api/assets';
import { formatMoney } from '../../lib/money';
import { formatCount, formatPercent } from '../../lib/numbers';
import { gainTone, GainText } from './GainText';
import { HealthMark } from './HealthMark';
import { ValueCell } from './ValueCell';

// The type, then each detail that is set, after a "|".
function detailLine(row: AssetRow): string {
  const parts = [row.asset_type];
  if (row.year !== null) parts.push(String(row.year));
  if (row.mileage !== null) parts.push(`${formatCount(row.mileage)} km`);
  if (row.area_sqm !== null) parts.push(`${formatCount(row.area_sqm)} m²`);
  return parts.join(' | ');
}

function PaymentPlan(props: { row: AssetRow; currency: string }) {
  const { row, currency } = props;
  if (row.paidShare === null || row.remaining_balance === null) return null;
  return (
    <div class="asset-plan">
      <Meter percent={row.paidShare} label="Paid off" />
      <div class="asset-plan-text">
        <span>{`${formatMoney(row.remaining_balance, currency)} left`}</span>
        {row.monthly_payment !== null && (
          <span>{`${formatMoney(row.monthly_payment, currency)}/mo`}</span>
        )}
      </div>
    </div>
  );
}

function AssetCell(props: { row: AssetRow; currency: string }) {
  const { row } = props;
  return (
    <td>
      <div class="asset-cell">
        <span class={`type-icon ${row.category}`}>
          <Icon name={assetTypeIcon(row.asset_type)} size={18} />
        </span>
        <div class="asset-names">
          <span class="asset-name">{row.name}</span>
          <span class="asset-detail">{detailLine(row)}</span>
          <PaymentPlan row={row} currency={props.currency} />
        </div>
      </div>
    </td>
  );
}

function GainCell(props: { row: AssetRow; currency: string }) {
  const { gain, gainPercent } = props.row;
  if (gain === null) return <td class="amount neutral">—</td>;
  return (
    <td class="amount">
      <GainText amount={gain} currency={props.currency} />
      {gainPercent !== null && (
        <span class={`asset-percent ${gainTone(gain)}`}>
          {`${gainPercent >= 0 ? '+' : ''}${formatPercent(gainPercent, 1)}`}
        </span>
      )}
    </td>
  );
}

export function AssetTableRow(props: {
  row: AssetRow;
  currency: string;
  expanded: boolean;
  editingValue: boolean;
  onEditingValue: (open: boolean) => void;
  onExpand: () => void;
  onEdit: () => void;
  onDelete: () => void;
  onChanged: () => Promise<void>;
}) {
  const { row, currency } = props;
  return (
    <tr class={props.expanded ? 'is-expanded' : undefined}>
      <td class="expand-cell">
        <button
          type="button"
          class="icon-button small"
          aria-label="Expand details"
          aria-expanded={props.expanded}
          onClick={props.onExpand}
        >
          <Icon name={props.expanded ? 'chevronDown' : 'chevronRight'} size={16} />
        </button>
      </td>
      <AssetCell row={row} currency={currency} />
      <td class="amount">{formatMoney(row.purchase_price, currency)}</td>
      <ValueCell
        row={row}
        currency={currency}
        editing={props.editingValue}
        onEditing={props.onEditingValue}
        onChanged={props.onChanged}
      />
      <GainCell row={row} currency={currency} />
      <td>
        <HealthMark health={row.health} />
      </td>
      <td class="row-actions">
        <button type="button" class="small-button" onClick={props.onEdit}>
          Edit
        </button>
        <button type="button" class="small-button danger" onClick={props.onDelete}>
          Delete
        </button>
      </td>
    </tr>
  );
}
