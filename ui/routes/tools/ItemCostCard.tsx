// The card under an item's column: its landed total with what makes it up, and its cost per
// unit when it has a quantity.
import type { ItemCost } from '../../api/comparisonTools';

export function ItemCostCard(props: {
  cost: ItemCost | null;
  store: string;
  unitLabel: string;
  cheaper: boolean;
  betterValue: boolean;
  money: (amount: number) => string;
}) {
  const { cost, money } = props;
  if (!cost)
    return (
      <div class="tool-card">
        <p class="tool-placeholder">Enter a price to compare</p>
      </div>
    );
  const parts: [number, string][] = [
    [cost.financeCost, 'interest'],
    [cost.taxAmount, 'tax'],
    [cost.shippingAmount, 'shipping'],
  ];
  return (
    <div class={props.cheaper ? 'tool-card tool-highlight' : 'tool-card'}>
      <span class="tool-card-label">
        {`Total Landed Cost${props.store ? ` · ${props.store}` : ''}`}
        {props.cheaper && <span class="tool-badge tool-positive">Cheaper</span>}
      </span>
      <strong class="tool-card-value figures">{money(cost.total)}</strong>
      <small>
        {[`${money(cost.basePrice)} price`, ...parts.filter(([amount]) => amount > 0).map(
          ([amount, what]) => `+ ${money(amount)} ${what}`,
        )].join(' ')}
      </small>
      {cost.perUnit !== null && (
        <div class="tool-per-unit">
          <span class="tool-card-label">
            {`Cost per ${props.unitLabel.trim() || 'unit'}`}
            {props.betterValue && <span class="tool-badge tool-positive">Better value</span>}
          </span>
          <strong class="figures">{money(cost.perUnit)}</strong>
        </div>
      )}
    </div>
  );
}
