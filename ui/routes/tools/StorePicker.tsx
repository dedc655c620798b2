// An item's store: "No store tagged" or one of the offered stores, a remove button for a store
// that is not built in, and "Add new store" with its field.
import { isKnownStore } from '../../api/referenceLists';
import { useLatest } from '../../lib/useLatest';
import type { ComparisonStores } from './useComparisonStores';
import { useWriteGuard } from '../../lib/saving';
import { enterDoes } from '../../components/enterSubmits';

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
  // One store write at a time, until its answer: a second "Add" would add the name twice.
  const writing = useWriteGuard();
  const busy = writing.busy;
  const builtIn = useLatest(
    () => (value ? isKnownStore(value, []) : Promise.resolve(true)),
    [value],
  );

  const add = () =>
    writing.run(async () => {
      const text = (props.adding ?? '').trim();
      if (text === '') return;
      const name = await stores.add(text);
      if (name === null) return;
      props.onChange(name);
      props.onAdding(null);
    });

  const remove = () =>
    writing.run(async () => {
      if (await stores.remove(value)) props.onRemoved(value);
    });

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
          <button
            type="button"
            class="tool-remove"
            title={`Remove ${value}`}
            disabled={busy}
            onClick={remove}
          >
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
            onKeyDown={enterDoes(add)}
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
