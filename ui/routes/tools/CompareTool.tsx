// Item comparison: two purchases side by side, which is cheaper overall and which is better
// value per unit, with saved comparisons.
import { useState } from 'preact/hooks';
import {
  type ComparisonItem,
  type ItemComparison,
  type ItemSide,
  compareItems,
} from '../../api/comparisonTools';
import { formatMoney } from '../../lib/money';
import { formatPercent } from '../../lib/numbers';
import { titleCase } from '../../api/referenceLists';
import { showToast } from '../../lib/toast';
import type { SavedScenario } from '../../api/tools';
import { useWriteGuard } from '../../lib/saving';
import { useLatest } from '../../lib/useLatest';
import { ComparisonItemForm } from './ComparisonItemForm';
import { ItemCostCard } from './ItemCostCard';
import { SavedComparisons } from './SavedComparisons';
import type { ScenarioStore } from './useScenarios';
import { useComparisonStores } from './useComparisonStores';

const BLANK: ComparisonItem = {
  name: '',
  price: '',
  quantity: '',
  unitLabel: '',
  taxPercent: '',
  shippingCost: '',
  paymentMethod: 'cash',
  deposit: '',
  annualRate: '',
  termMonths: '',
  store: '',
};

const NAMES: Record<ItemSide, 'A' | 'B'> = { a: 'A', b: 'B' };

// The stored item over a blank one, every field as text.
function loadedItem(stored: unknown): ComparisonItem {
  const item: ComparisonItem = { ...BLANK };
  if (typeof stored !== 'object' || stored === null) return item;
  for (const [key, value] of Object.entries(stored))
    if (key in BLANK && value !== null && value !== undefined)
      (item as unknown as Record<string, string>)[key] = String(value);
  if (item.paymentMethod !== 'installment') item.paymentMethod = 'cash';
  return item;
}

function Verdict(props: { result: ItemComparison; money: (amount: number) => string }) {
  const { cheaper, betterValue, a, b } = props.result;
  if (!a || !b) return null;
  const overall = cheaper
    ? `Item ${NAMES[cheaper]} costs ${props.money(props.result.difference)} less overall ` +
      `(${formatPercent(props.result.percent, 1)} cheaper).`
    : 'Both items cost exactly the same overall.';
  let perUnit = '';
  if (a.perUnit !== null && b.perUnit !== null && betterValue) {
    if (!cheaper)
      perUnit =
        'Both items cost the same overall, but ' +
        `Item ${NAMES[betterValue]} is better value per unit.`;
    else if (betterValue !== cheaper)
      perUnit =
        `Careful: Item ${NAMES[cheaper]} is cheaper overall, but Item ${NAMES[betterValue]} is ` +
        'actually better value per unit - the cheaper one is likely just a smaller quantity.';
    else perUnit = `Item ${NAMES[betterValue]} is also the better per-unit value.`;
  }
  return (
    <div class="tool-block" aria-live="polite">
      <p class="tool-line">{overall}</p>
      {perUnit && <p class="tool-line">{perUnit}</p>}
    </div>
  );
}

// "<name of A, or Item A> (<store>) vs <name of B, or Item B> (<store>)", stores in title case.
async function comparisonDetail(record: SavedScenario): Promise<string> {
  const sides = await Promise.all(
    (['itemA', 'itemB'] as const).map(async (key, i) => {
      const item = loadedItem(record[key]);
      const name = item.name.trim() || `Item ${i === 0 ? 'A' : 'B'}`;
      return item.store ? `${name} (${await titleCase(item.store)})` : name;
    }),
  );
  return sides.join(' vs ');
}

function ComparisonDetail(props: { record: SavedScenario }) {
  return <>{useLatest(() => comparisonDetail(props.record), [props.record]) ?? ''}</>;
}

export function CompareTool(props: { store: ScenarioStore; currency: string }) {
  const [items, setItems] = useState({ a: BLANK, b: BLANK });
  const [adding, setAdding] = useState<Record<ItemSide, string | null>>({ a: null, b: null });
  const [label, setLabel] = useState('');
  const stores = useComparisonStores([items.a.store, items.b.store]);
  const result = useLatest(() => compareItems(items.a, items.b), [items]);
  const money = (amount: number) => formatMoney(amount, props.currency);

  const change = (side: ItemSide) => (patch: Partial<ComparisonItem>) =>
    setItems((current) => ({ ...current, [side]: { ...current[side], ...patch } }));

  function storeRemoved(store: string) {
    setItems((current) => ({
      a: current.a.store === store ? { ...current.a, store: '' } : current.a,
      b: current.b.store === store ? { ...current.b, store: '' } : current.b,
    }));
    showToast('Store removed');
  }

  const saving = useWriteGuard();
  const save = () =>
    saving.run(async () => {
      const answer = await props.store.save('compare', { label, itemA: items.a, itemB: items.b });
      if (!answer?.saved) return;
      setLabel('');
      showToast('Comparison saved');
    });

  function load(record: SavedScenario) {
    setItems({ a: loadedItem(record.itemA), b: loadedItem(record.itemB) });
    showToast('Loaded');
  }

  async function remove(record: SavedScenario) {
    if (await props.store.remove('compare', record.id)) showToast('Comparison removed');
  }

  return (
    <div class="tool-stack">
      <div class="tool-compare">
        {(['a', 'b'] as const).map((side) => (
          <section key={side} class="tool-form surface">
            <h2>{`Item ${NAMES[side]}`}</h2>
            <ComparisonItemForm
              side={NAMES[side]}
              item={items[side]}
              stores={stores}
              adding={adding[side]}
              onAdding={(text) => setAdding((current) => ({ ...current, [side]: text }))}
              onChange={change(side)}
              onStoreRemoved={storeRemoved}
            />
            <ItemCostCard
              cost={result?.[side] ?? null}
              store={items[side].store}
              unitLabel={items[side].unitLabel}
              cheaper={result?.cheaper === side}
              betterValue={result?.betterValue === side}
              money={money}
            />
          </section>
        ))}
      </div>
      <section class="tool-form surface">
        {result && <Verdict result={result} money={money} />}
        <SavedComparisons
          labelPlaceholder="Label this comparison (optional)"
          label={label}
          onLabel={setLabel}
          onSave={save}
          saving={saving.busy}
          clearLabel="Clear Both"
          onClear={() => {
            setItems({ a: BLANK, b: BLANK });
            setAdding({ a: null, b: null });
          }}
          list={props.store.lists.compare}
          detail={(record) => <ComparisonDetail record={record} />}
          onLoad={load}
          onRemove={remove}
        />
      </section>
    </div>
  );
}
