// A tile's card-expiry row: the date with how soon it comes (within 60 days), or "No card
// expiry set", with Edit/Set expiry and Clear; or its editor: a date field with Save and Cancel.
import { daysUntil } from '../../lib/days';
import type { CardTile } from '../../api/accountsPage';
import { InlineForm } from '../../components/InlineForm';

export interface ExpiryEditing {
  value: string;
  onChange: (value: string) => void;
  onSave: () => void;
  onCancel: () => void;
}

// " (expired)" or " (<days>d left)" for a date at most 60 days away, else nothing.
function expiryCount(days: number): string | null {
  if (!(days <= 60)) return null;
  return days < 0 ? ' (expired)' : ` (${days}d left)`;
}

export function ExpiryRow(props: {
  tile: CardTile;
  today: Date;
  editing: ExpiryEditing | null;
  busy: boolean;
  onOpen: () => void;
  onClear: () => void;
}) {
  const { card } = props.tile;
  const { editing } = props;
  if (editing) {
    return (
      <InlineForm class="tile-row tile-editor" onCancel={editing.onCancel}>
        <input
          type="date"
          class="field-control"
          aria-label={`Card expiry of ${card.name}`}
          value={editing.value}
          onInput={(event) => editing.onChange(event.currentTarget.value)}
        />
        <button
          type="button"
          class="small-button primary"
          data-submit
          disabled={props.busy}
          onClick={editing.onSave}
        >
          Save
        </button>
        <button type="button" class="small-button" onClick={editing.onCancel}>
          Cancel
        </button>
      </InlineForm>
    );
  }
  const date = card.card_expiry_date;
  const count = date ? expiryCount(daysUntil(date, props.today)) : null;
  return (
    <div class="tile-row">
      <button type="button" class="row-text" onClick={props.onOpen}>
        {date ? (
          <>
            Card expires:{' '}
            <span class={count ? 'negative' : undefined}>
              {date}
              {count}
            </span>
          </>
        ) : (
          'No card expiry set'
        )}
      </button>
      <button type="button" class="small-button" onClick={props.onOpen}>
        {date ? 'Edit' : 'Set expiry'}
      </button>
      {date && (
        <button
          type="button"
          class="small-button"
          disabled={props.busy}
          onClick={props.onClear}
        >
          Clear
        </button>
      )}
    </div>
  );
}
