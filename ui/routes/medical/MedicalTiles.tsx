// The four tiles: the year's medical spend, the premium, the annual credit and what of it has
// accrued. They read "Loading..." until the first figures come (or say why they did not).
import { formatMoney, formatSignedMoney } from '../../lib/money';
import type { MedicalOverview } from '../../api/medical';

const TILE_LABELS = [
  'Total Medical Spend',
  'Monthly Aid Contribution',
  'Annual Medical Credit',
  'Net Tax Benefit',
];

const plural = (count: number, one: string, many: string) => (count === 1 ? one : many);

function Tile(props: { label: string; figure: string; line: string }) {
  return (
    <div class="plan-cell tile surface">
      <span class="plan-cell-label">{props.label}</span>
      <span class="plan-figure">{props.figure}</span>
      <span class="plan-subline">{props.line}</span>
    </div>
  );
}

export function MedicalTiles(props: { overview: MedicalOverview | null; failure: string | null }) {
  const o = props.overview;
  if (!o) {
    const waiting = props.failure ? `Couldn't load: ${props.failure}` : 'Loading...';
    return (
      <div class="medical-tiles">
        {TILE_LABELS.map((label) => (
          <Tile key={label} label={label} figure="" line={waiting} />
        ))}
      </div>
    );
  }
  const count = o.transactionCount;
  return (
    <div class="medical-tiles">
      <Tile
        label="Total Medical Spend"
        figure={formatSignedMoney(o.medicalSpend, o.currency)}
        line={`${count} Medical ${plural(count, 'transaction', 'transactions')} this tax year`}
      />
      <Tile
        label="Monthly Aid Contribution"
        figure={o.contributionValue === null ? '—' : formatMoney(o.contributionValue, o.currency)}
        line={`${o.members} ${plural(o.members, 'member', 'members')} on the aid`}
      />
      <Tile
        label="Annual Medical Credit"
        figure={formatMoney(o.annualCredit, 'ZAR')}
        line={`${formatMoney(o.monthlyCredit, 'ZAR')} / month off your tax bill`}
      />
      <Tile
        label="Net Tax Benefit"
        figure={formatMoney(o.creditReceived, 'ZAR')}
        line={`Accrued so far this tax year (${o.monthsElapsed}/12 months)`}
      />
    </div>
  );
}
