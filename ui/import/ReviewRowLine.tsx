// One line of the import review: the row's fields, edited in place. Lines whose row did not
// change skip rendering, so typing in one line of a long statement stays quick.
import { memo } from 'preact/compat';
import { DecimalField } from '../components/DecimalField';
import { Icon } from '../components/icons';
import { NameOptions } from '../components/NameOptions';
import type { ImportReviewRow } from '../api/imports';

export type RowPatch = Partial<ImportReviewRow>;

const valueOf = (event: Event) => (event.target as HTMLInputElement | HTMLSelectElement).value;

export const ReviewRowLine = memo(function ReviewRowLine(props: {
  row: ImportReviewRow;
  categories: string[];
  undated: boolean;
  onChange: (id: number, patch: RowPatch) => void;
  onRemove: (id: number) => void;
}) {
  const { row } = props;
  const change = (patch: RowPatch) => props.onChange(row.id, patch);
  // A category outside the list (the import's "Communication") shows no choice and keeps its
  // value until the user picks one.
  const known = props.categories.includes(row.category);
  // An amount the file wrote in a way that could not be read whole: the field starts empty, the
  // file's text beneath it, until the user types the amount.
  const unread = row.amountText !== '' && row.amount === 0;
  return (
    <li
      class="imp-row"
      data-unselected={!row.selected || undefined}
      data-undated={props.undated || undefined}
      data-doubt={row.doubt !== '' || undefined}
    >
      <input
        type="checkbox"
        aria-label="Select row"
        checked={row.selected}
        onChange={() => change({ selected: !row.selected })}
      />
      <input
        type="text"
        class="imp-description"
        placeholder="Description"
        value={row.description}
        onInput={(event) => change({ description: valueOf(event) })}
      />
      <span class="imp-date">
        <input
          type="date"
          aria-label="Date"
          value={row.date}
          onInput={(event) => change({ date: valueOf(event) })}
        />
        {row.date === '' && row.dateText !== '' && (
          <span class="imp-file-text" title="The date as the file writes it">
            {row.dateText}
          </span>
        )}
      </span>
      <span class="imp-amount-cell" data-unread={unread || row.doubt !== '' || undefined}>
        <DecimalField
          label="Amount"
          class="imp-amount"
          value={unread ? '' : String(row.amount)}
          onChange={(amount) => change({ amount })}
        />
        {row.amountText !== '' && (
          <span class="imp-file-text" title="The amount as the file writes it; it could not be read">
            {row.amountText}
          </span>
        )}
        {row.doubt !== '' && (
          <span class="imp-file-text imp-doubt" title={row.doubt}>
            <Icon name="warning" size={11} />
            Check the slip
          </span>
        )}
      </span>
      <input
        type="number"
        class="imp-quantity"
        min="1"
        step="1"
        placeholder="Qty"
        aria-label="Quantity"
        value={row.quantity === null ? '' : String(row.quantity)}
        onInput={(event) => change({ quantity: valueOf(event) })}
      />
      <select
        aria-label="Type"
        value={row.type}
        onChange={(event) => change({ type: valueOf(event) as ImportReviewRow['type'] })}
      >
        <option value="expense">Expense</option>
        <option value="income">Income</option>
      </select>
      <select
        aria-label="Category"
        value={known ? row.category : ''}
        onChange={(event) => change({ category: valueOf(event) })}
      >
        <option value="" disabled hidden />
        <NameOptions names={props.categories} />
      </select>
      <button
        type="button"
        class="icon-button small"
        aria-label="Remove row"
        onClick={() => props.onRemove(row.id)}
      >
        <Icon name="trash" size={15} />
      </button>
    </li>
  );
});
