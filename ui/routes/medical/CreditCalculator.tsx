// "Tax Credit Calculator": the year's credit for the members on the form, and what the aid
// really costs after it. Credit figures are rand whatever the display currency.
import { formatMoney, formatSignedMoney } from '../../lib/money';
import type { MedicalOverview } from '../../api/medical';

const rand = (amount: number) => formatMoney(amount, 'ZAR');

// "2 × R 364,00 + 2 × R 246,00 /mo", or "1 × R 364,00/mo" within the first two.
function breakdown(o: MedicalOverview): string {
  const firstTwo = `${o.firstRateMembers} × ${rand(o.firstTwoMembers)}`;
  if (o.furtherRateMembers === 0) return `${firstTwo}/mo`;
  return `${firstTwo} + ${o.furtherRateMembers} × ${rand(o.additionalDependant)} /mo`;
}

export function CreditCalculator(props: { overview: MedicalOverview }) {
  const o = props.overview;
  const cost = o.effectiveMonthlyCost;
  const costClass = cost === null ? '' : cost > 0 ? 'negative' : 'positive';
  return (
    <section class="plan-panel surface" aria-labelledby="medical-credit-title">
      <div class="plan-panel-head">
        <h2 id="medical-credit-title">Tax Credit Calculator</h2>
      </div>
      <div class="plan-cells medical-credit-cells">
        <div class="plan-cell">
          <span class="plan-cell-label">Monthly Credit</span>
          <span class="plan-figure">{rand(o.monthlyCredit)}</span>
          <span class="plan-subline">Off each month's PAYE</span>
        </div>
        <div class="plan-cell">
          <span class="plan-cell-label">Annual Credit</span>
          <span class="plan-figure">{rand(o.annualCredit)}</span>
          <span class="plan-subline">{breakdown(o)}</span>
        </div>
        <div class="plan-cell">
          <span class="plan-cell-label">Effective Monthly Cost</span>
          <span class={`plan-figure ${costClass}`}>
            {cost === null ? '—' : formatSignedMoney(cost, o.currency)}
          </span>
          <span class="plan-subline">Premium − credit = real cost to you</span>
        </div>
      </div>
      <p class="plan-box medical-credit-note">
        <strong>This is a tax CREDIT, not a deduction.</strong>
        {` It's subtracted directly from the tax you owe - rand for rand - rather than reducing your taxable income first. The amount is fixed per member (${rand(o.firstTwoMembers)}/mo for the first two, ${rand(o.additionalDependant)}/mo for each after that), so it doesn't change with how much you actually claim or spend. It only helps up to the amount of tax you owe.`}
      </p>
    </section>
  );
}
