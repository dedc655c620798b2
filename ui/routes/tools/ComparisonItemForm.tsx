// One column of the item comparison: the item's name, store, price, quantity and unit, tax,
// shipping, and cash or instalment with its finance fields.
import type { ComparisonItem } from '../../api/comparisonTools';
import { StorePicker } from './StorePicker';
import { type FieldSpec, FieldList } from './ToolField';
import type { ComparisonStores } from './useComparisonStores';

type TextKey = Exclude<keyof ComparisonItem, 'paymentMethod'>;

const AMOUNTS: readonly FieldSpec<TextKey>[] = [
  { key: 'price', label: 'Price' },
  { key: 'quantity', label: 'Quantity (optional)' },
];

const COSTS: readonly FieldSpec<TextKey>[] = [
  { key: 'taxPercent', label: 'Tax % (optional)' },
  { key: 'shippingCost', label: 'Shipping (optional)' },
];

const FINANCE: readonly FieldSpec<TextKey>[] = [
  { key: 'deposit', label: 'Deposit' },
  { key: 'annualRate', label: 'Rate %' },
  { key: 'termMonths', label: 'Months' },
];

const UNIT_NOTE =
  'Quantity + unit are only needed to compare cost-per-unit - e.g. a 5kg bag vs a 2kg bag, ' +
  'quantity 5/2 and unit "kg". Leave blank to just compare totals.';

export function ComparisonItemForm(props: {
  side: 'A' | 'B';
  item: ComparisonItem;
  stores: ComparisonStores;
  adding: string | null;
  onAdding: (text: string | null) => void;
  onChange: (change: Partial<ComparisonItem>) => void;
  onStoreRemoved: (store: string) => void;
}) {
  const { item, side } = props;
  const set = (key: TextKey) => (value: string) => props.onChange({ [key]: value });
  return (
    <div class="tool-compare-form" role="group" aria-label={`Item ${side}`}>
      <input
        type="text"
        class="field-control"
        aria-label={`Item ${side} name (optional)`}
        placeholder={`Item ${side} name (optional)`}
        value={item.name}
        onInput={(event) => set('name')(event.currentTarget.value)}
      />
      <StorePicker
        side={side}
        value={item.store}
        stores={props.stores}
        adding={props.adding}
        onAdding={props.onAdding}
        onChange={set('store')}
        onRemoved={props.onStoreRemoved}
      />
      <FieldList specs={AMOUNTS} values={item} onChange={set} />
      <label class="tool-field">
        <span>Unit (optional)</span>
        <input
          type="text"
          class="field-control"
          aria-label="Unit (optional)"
          value={item.unitLabel}
          onInput={(event) => set('unitLabel')(event.currentTarget.value)}
        />
        <small>{UNIT_NOTE}</small>
      </label>
      <FieldList specs={COSTS} values={item} onChange={set} />
      <div class="tool-toggle" role="group" aria-label={`Item ${side} payment`}>
        {(['cash', 'installment'] as const).map((method) => (
          <button
            key={method}
            type="button"
            aria-pressed={item.paymentMethod === method}
            onClick={() => props.onChange({ paymentMethod: method })}
          >
            {method === 'cash' ? 'Cash' : 'Installment'}
          </button>
        ))}
      </div>
      {item.paymentMethod === 'installment' && (
        <div class="tool-triple">
          <FieldList specs={FINANCE} values={item} onChange={set} />
        </div>
      )}
    </div>
  );
}
