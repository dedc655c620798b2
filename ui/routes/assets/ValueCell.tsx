// The current value, updated in place: a click turns it into a field holding the value; Enter
// asks the core to record it (a text that is no amount of 0 or more keeps the field open and
// is told), Escape leaves without saving. A failed write is told and keeps the field as it was,
// unless the asset is gone or was changed meanwhile: then the field closes (closedAsStale).
import { useState } from 'preact/hooks';
import { useFocusOnOpen } from '../../components/useFocusOnOpen';
import { updateAssetValue, type AssetRow } from '../../api/assets';
import { sanitizeDecimalInput } from '../../lib/decimalInput';
import { formatMoney } from '../../lib/money';
import { closedAsStale, couldNotSave, useWriteGuard } from '../../lib/saving';
import { showToast } from '../../lib/toast';

function ValueField(props: { row: AssetRow; onDone: () => void; onChanged: () => Promise<void> }) {
  const { row } = props;
  const [text, setText] = useState(row.value_known ? String(row.current_value) : '');
  const guard = useWriteGuard();
  const field = useFocusOnOpen<HTMLInputElement>();

  // One write at a time, until its answer and what it triggers have arrived.
  const commit = () => guard.run(commitValue);

  async function commitValue() {
    try {
      const update = await updateAssetValue(row, text);
      if (!update.saved) {
        // The field stays open with the text, a minus typed included, and says why.
        showToast('Enter a valid current value', 'error');
        return;
      }
      props.onDone();
      if (update.changed) showToast('Value updated');
      await props.onChanged();
    } catch (refusal) {
      if (!closedAsStale(refusal, props.onDone)) couldNotSave(refusal);
    }
  }

  return (
    <input
      ref={field}
      type="text"
      inputMode="decimal"
      class="field-control value-field"
      aria-label={`Current value of ${row.name}`}
      value={text}
      onInput={(event) => {
        sanitizeDecimalInput(event);
        setText(event.currentTarget.value);
      }}
      onKeyDown={(event) => {
        if (event.key === 'Enter') commit();
        if (event.key === 'Escape') props.onDone();
      }}
    />
  );
}

// `editing`: this row's value is the one field open in place (the table keeps at most one).
export function ValueCell(props: {
  row: AssetRow;
  currency: string;
  editing: boolean;
  onEditing: (open: boolean) => void;
  onChanged: () => Promise<void>;
}) {
  const { row } = props;
  return (
    <td class="amount">
      {props.editing ? (
        <ValueField row={row} onDone={() => props.onEditing(false)} onChanged={props.onChanged} />
      ) : (
        <button
          type="button"
          class="value-button"
          title="Click to update value"
          onClick={() => props.onEditing(true)}
        >
          {row.value_known ? formatMoney(row.current_value, props.currency) : '—'}
        </button>
      )}
    </td>
  );
}
