// "Tax Year Summary": what the year has cost so far, premiums and claims less the credit.
import { formatMoney, formatSignedMoney } from '../../lib/money';
import type { MedicalOverview } from '../../api/medical';

function Cell(props: { label: string; figure: string; figureClass?: string; line: string }) {
  return (
    <div class="plan-cell">
      <span class="plan-cell-label">{props.label}</span>
      <span class={`plan-figure ${props.figureClass ?? ''}`}>{props.figure}</span>
      <span class="plan-subline">{props.line}</span>
    </div>
  );
}

// A figure worked out from a contribution that is no number is none, never 0.
const orNone = (value: number | null, show: (value: number) => string) =>
  value === null ? '—' : show(value);

export function YearSummary(props: { overview: MedicalOverview }) {
  const o = props.overview;
  const money = (value: number) => formatMoney(value, o.currency);
  return (
    <section class="plan-panel surface" aria-labelledby="medical-summary-title">
      <div class="plan-panel-head">
        <h2 id="medical-summary-title">{`Tax Year Summary · ${o.taxYear}`}</h2>
        <span class="plan-panel-side">{`${o.monthsElapsed} of 12 months elapsed`}</span>
      </div>
      <div class="plan-cells">
        <Cell
          label="Contributions Paid"
          figure={orNone(o.contributionsPaid, money)}
          line={`${orNone(o.contributionValue, money)}/mo × ${o.monthsElapsed} months`}
        />
        <Cell
          label="Other Medical Expenses"
          figure={formatSignedMoney(o.medicalSpend, o.currency)}
          line="Tracked below (claims, pharmacy, doctors)"
        />
        <Cell
          label="Credit Received"
          figure={formatSignedMoney(-o.creditReceived, 'ZAR')}
          line="Off your tax payable so far"
        />
        <Cell
          label="Total Out-of-Pocket"
          figure={orNone(o.outOfPocket, (value) => formatSignedMoney(value, o.currency))}
          figureClass={o.outOfPocket === null ? '' : o.outOfPocket > 0 ? 'negative' : 'positive'}
          line="Contributions + expenses − credit"
        />
      </div>
    </section>
  );
}
