// The four tiles over the filtered rows (the core's totals): monthly premiums with the number
// of rows (expired ones too), the annual cost, the total cover when every row has one, and how
// many expire within 30 days.
import type { InsuranceOverview } from '../../api/assets';
import { formatMoney } from '../../lib/money';

function Tile(props: { label: string; figure: string; tone?: string; note: string }) {
  return (
    <div class="plan-cell tile surface">
      <span class="plan-cell-label">{props.label}</span>
      <span class={props.tone ? `plan-figure ${props.tone}` : 'plan-figure'}>{props.figure}</span>
      <span class="plan-subline">{props.note}</span>
    </div>
  );
}

export function InsuranceTiles(props: { totals: InsuranceOverview['totals']; currency: string }) {
  const { totals, currency } = props;
  return (
    <section class="plan-cells" aria-label="Summary">
      <Tile
        label="Monthly Premiums"
        figure={formatMoney(totals.monthly, currency)}
        tone="primary-text"
        note={`${totals.count} active ${totals.count === 1 ? 'policy' : 'policies'}`}
      />
      <Tile label="Annual Cost" figure={formatMoney(totals.annual, currency)} note="monthly x 12" />
      {totals.coverage === null ? (
        <Tile label="Total Coverage" figure="—" note="unknown on some policies" />
      ) : (
        <Tile
          label="Total Coverage"
          figure={formatMoney(totals.coverage, currency)}
          tone="positive"
          note="total insured value"
        />
      )}
      <Tile
        label="Expiring Soon"
        figure={String(totals.expiringSoon)}
        tone={totals.expiringSoon > 0 ? 'warning' : undefined}
        note="within 30 days"
      />
    </section>
  );
}
