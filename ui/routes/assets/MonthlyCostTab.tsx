// The monthly cost of ownership, as the core works it out: depreciation, insurance, repayment
// and their total; a figure of 0 reads "—".
import type { AssetRow } from '../../api/assets';
import { formatMoney } from '../../lib/money';

function CostFigure(props: {
  label: string;
  amount: number;
  currency: string;
  note?: string;
  total?: boolean;
}) {
  const shown = props.amount > 0;
  return (
    <div class="plan-cell cost-figure">
      <span class="plan-cell-label">{props.label}</span>
      <span class={`plan-figure small${props.total && shown ? ' negative' : ''}`}>
        {shown ? formatMoney(props.amount, props.currency) : '—'}
      </span>
      {props.note !== undefined && <span class="plan-subline">{props.note}</span>}
    </div>
  );
}

export function MonthlyCostTab(props: { row: AssetRow; currency: string }) {
  const { row, currency } = props;
  const cost = row.monthlyCost;
  const remaining = row.remaining_balance ?? 0;
  return (
    <div class="plan-cells">
      <CostFigure label="Depreciation / month" amount={cost.depreciation} currency={currency} />
      <CostFigure
        label="Insurance / month"
        amount={cost.insurance}
        currency={currency}
        note={row.insurance_provider || 'Not set'}
      />
      <CostFigure
        label="Repayment / month"
        amount={cost.repayment}
        currency={currency}
        note={remaining > 0 ? `${formatMoney(remaining, currency)} remaining` : 'No plan'}
      />
      <CostFigure label="Total monthly cost" amount={cost.total} currency={currency} total />
    </div>
  );
}
