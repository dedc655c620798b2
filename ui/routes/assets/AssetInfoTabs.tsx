// The detail tabs that only show the asset's own fields: Details, Insurance and Maintenance.
// Days until a date and whether it is close are the core's.
import { Facts } from '../../components/Facts';
import type { AssetRow, DateMark } from '../../api/assets';
import { formatMoney } from '../../lib/money';
import { formatCount } from '../../lib/numbers';

interface TabProps {
  row: AssetRow;
  currency: string;
}

export function DetailsTab({ row, currency }: TabProps) {
  const remaining = row.remaining_balance ?? 0;
  return (
    <Facts
      facts={[
        ['Type', row.asset_type],
        ['Purchase Date', row.purchase_date || null],
        ['Year', row.year === null ? null : String(row.year)],
        ['Model', row.model],
        ['Mileage', row.mileage === null ? null : `${formatCount(row.mileage)} km`],
        ['Area', row.area_sqm === null ? null : `${formatCount(row.area_sqm)} m²`],
        ['Remaining Balance', remaining > 0 ? formatMoney(remaining, currency) : null],
        ['Monthly Payment', row.monthly_payment ? formatMoney(row.monthly_payment, currency) : null],
        ['Notes', row.notes],
      ]}
    />
  );
}

// A date with how it stands: `overdue` and `soon` words from the caller, in red or yellow.
function MarkedDate(props: {
  date: string;
  mark: DateMark;
  overdue: string;
  soon: (days: number) => string;
  days: number | null;
}) {
  const { mark, days } = props;
  return (
    <>
      {props.date}
      {mark === 'overdue' && <span class="bad">{` ${props.overdue}`}</span>}
      {mark === 'soon' && days !== null && <span class="warn">{` ${props.soon(days)}`}</span>}
    </>
  );
}

export function InsuranceTab({ row, currency }: TabProps) {
  const premium = row.insurance_premium ? row.insurance_premium : null;
  if (!row.insurance_provider && !row.insurance_policy && !premium && !row.insurance_expiry)
    return <p class="plan-empty">No insurance information recorded. Click Edit to add it.</p>;
  return (
    <Facts
      facts={[
        ['Provider', row.insurance_provider],
        ['Policy #', row.insurance_policy],
        ['Monthly Premium', premium === null ? null : formatMoney(premium, currency)],
        [
          'Expiry',
          row.insurance_expiry ? (
            <MarkedDate
              date={row.insurance_expiry}
              mark={row.insuranceMark}
              days={row.insuranceDays}
              overdue="(expired)"
              soon={(days) => `(${days}d left)`}
            />
          ) : null,
        ],
      ]}
    />
  );
}

export function MaintenanceTab(props: { row: AssetRow }) {
  const { row } = props;
  if (!row.next_maintenance && !row.maintenance_note)
    return <p class="plan-empty">No maintenance schedule recorded. Click Edit to add it.</p>;
  return (
    <Facts
      facts={[
        [
          'Next Service',
          row.next_maintenance ? (
            <MarkedDate
              date={row.next_maintenance}
              mark={row.maintenanceMark}
              days={row.maintenanceDays}
              overdue="(overdue)"
              soon={(days) => `(${days}d)`}
            />
          ) : null,
        ],
        ['Note', row.maintenance_note],
      ]}
    />
  );
}
