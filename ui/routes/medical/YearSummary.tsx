// "Tax Year Summary": what the year has cost so far, premiums and claims less the credit.
import { formatMoney, formatSignedMoney } from '../../lib/money';
import type { MedicalOverview } from '../../lib/types';

function Cell(props: { label: string; figure: string; figureClass?: string; line: string }) {
  return (
    <div class="plan-cell">
      <span class="plan-cell-label">{props.label}</span>
      <span class={`plan-figure ${props.figureClass ?? ''}`}>{props.figure}</span>
      <span class="plan-subline">{props.line}</span>
    </div>
  );
}

export function YearSummary(props: { overview: MedicalOverview }) {
  const o = props.overview;
  return (
    <section class="plan-panel surface" aria-labelledby="medical-summary-title">
      <div class="plan-panel-head">
        <h2 id="medical-summary-title">{`Tax Year Summary · ${o.taxYear}`}</h2>
        <span class="plan-panel-side">{`${o.monthsElapsed} of 12 months elapsed`}</span>
      </div>
      <div class="plan-cells">
        <Cell
          label="Contributions Paid"
          figure={formatMoney(o.contributionsPaid, o.currency)}
          line={`${formatMoney(o.contributionValue, o.currency)}/mo × ${o.monthsElapsed} months`}
        />
        <Cell
          label="Other Medical Expenses"
          figure={formatMoney(o.medicalSpend, o.currency)}
          line="Tracked below (claims, pharmacy, doctors)"
        />
        <Cell
          label="Credit Received"
          figure={`-${formatMoney(o.creditReceived, 'ZAR')}`}
          line="Off your tax payable so far"
        />
        <Cell
          label="Total Out-of-Pocket"
          figure={formatSignedMoney(o.outOfPocket, o.currency)}
          figureClass={o.outOfPocket > 0 ? 'negative' : 'positive'}
          line="Contributions + expenses − credit"
        />
      </div>
    </section>
  );
}
