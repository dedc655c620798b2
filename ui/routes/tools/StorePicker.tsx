// An item's store: "No store tagged" or one of the offered stores, a remove button for a store
// that is not built in, and "Add new store" with its field.
import { useState } from 'preact/hooks';
import { isKnownStore } from '../../lib/referenceLists';
import { useLatest } from '../../lib/useLatest';
import type { ComparisonStores } from './useComparisonStores';

export function StorePicker(props: {
  side: string; // "A" or "B"
  value: string;
  stores: ComparisonStores;
  // The add-store field's text, or null while it is closed.
  adding: string | null;
  onAdding: (text: string | null) => void;
  onChange: (store: string) => void;
  onRemoved: (store: string) => void;
}) {
  const { value, stores } = props;
  const [busy, setBusy] = useState(false);
  const builtIn = useLatest(
    () => (value ? isKnownStore(value, []) : Promise.resolve(true)),
    [value],
  );

  async function add() {
    const text = (props.adding ?? '').trim();
    if (text === '' || busy) return;
    setBusy(true);
    const name = await stores.add(text);
    setBusy(false);
    if (name === null) return;
    props.onChange(name);
    props.onAdding(null);
  }

  async function remove() {
    if (await stores.remove(value)) props.onRemoved(value);
  }

  return (
    <div class="tool-store">
      <div class="tool-row">
        <select
          class="field-control"
          aria-label={`Item ${props.side} store`}
          value={value}
          onChange={(event) => props.onChange(event.currentTarget.value)}
        >
          <option value="">No store tagged</option>
          {stores.choices.map((store) => (
            <option key={store.value} value={store.value}>
              {store.label}
            </option>
          ))}
        </select>
        {value && builtIn === false && (
          <button type="button" class="tool-remove" title={`Remove ${value}`} onClick={remove}>
            Remove
          </button>
        )}
      </div>
      {props.adding === null ? (
        <button type="button" class="tool-link" onClick={() => props.onAdding('')}>
          Add new store
        </button>
      ) : (
        <div class="tool-row">
          <input
            type="text"
            class="field-control"
            aria-label={`Item ${props.side} new store name`}
            placeholder="New store name"
            value={props.adding}
            onInput={(event) => props.onAdding(event.currentTarget.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') add();
            }}
          />
          <button type="button" disabled={busy} onClick={add}>
            Add
          </button>
          <button type="button" onClick={() => props.onAdding(null)}>
            Cancel
          </button>
        </div>
      )}
    </div>
  );
}
