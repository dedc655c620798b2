// The destination rows both dialogs share: the card, the value with its mode button, the
// computed column and the remove button, then "Add destination".
import { DecimalField } from '../../../components/DecimalField';
import { Icon } from '../../../components/icons';
import { formatMoney } from '../../../lib/money';
import { formatNumber } from '../../../lib/numbers';
import type { DistributionRowsState, KeyedRow } from './useDistributionRows';
import type { DistributionFigures } from '../../../api/distributionTypes';
import type { AccountWithBalance } from '../../../api/ledgerTypes';

// The value field's words, which differ between the dialogs.
export interface ValueWords {
  percentLabel: string;
  amountLabel: string;
  percentTitle: string;
  amountTitle: string;
}

interface RowsProps {
  state: DistributionRowsState;
  // Every card but the source (distribute) or the card the money landed in (windfall).
  cards: AccountWithBalance[];
  figures: DistributionFigures | null;
  currency: string;
  words: ValueWords;
  onSwitchMode: (row: KeyedRow, index: number) => void;
}

function CardSelect(props: RowsProps & { row: KeyedRow }) {
  const { row, state } = props;
  const takenElsewhere = (id: number) =>
    state.rows.some((other) => other.key !== row.key && other.accountId === id);
  return (
    <select
      class="dash-field"
      title="Destination card"
      aria-label="Destination card"
      value={row.accountId === null ? '' : String(row.accountId)}
      onChange={(event) => state.patch(row.key, { accountId: Number(event.currentTarget.value) })}
    >
      <option value="" disabled>
        Select card...
      </option>
      {props.cards.map((card) => (
        <option key={card.id} value={String(card.id)} disabled={takenElsewhere(card.id)}>
          {takenElsewhere(card.id) ? `${card.name} · selected` : card.name}
        </option>
      ))}
    </select>
  );
}

function ValueField(props: RowsProps & { row: KeyedRow }) {
  const { row, words } = props;
  const change = (value: string) => props.state.patch(row.key, { value });
  if (row.mode === 'amount')
    return (
      <DecimalField
        class="dash-field"
        label={words.amountLabel}
        title={words.amountTitle}
        value={row.value}
        onChange={change}
      />
    );
  return (
    <input
      type="number"
      class="dash-field"
      min={0}
      max={100}
      step={5}
      aria-label={words.percentLabel}
      title={words.percentTitle}
      value={row.value}
      onInput={(event) => change(event.currentTarget.value)}
    />
  );
}

function ModeButton(props: RowsProps & { row: KeyedRow; index: number }) {
  const percent = props.row.mode === 'percent';
  const locked = percent && props.figures?.over === true;
  let title = percent
    ? 'Entering a percentage - click to enter a fixed amount instead'
    : 'Entering a fixed amount - click to enter a percentage instead';
  if (locked) title = 'Percentages already add up to more than 100%';
  return (
    <button
      type="button"
      class="mode-button"
      aria-label={percent ? 'Switch to fixed amount entry' : 'Switch to percentage entry'}
      title={title}
      disabled={locked}
      onClick={() => props.onSwitchMode(props.row, props.index)}
    >
      {percent ? '%' : 'R'}
    </button>
  );
}

function computed(props: RowsProps, row: KeyedRow, index: number): string {
  const share = props.figures?.rows[index];
  if (!share) return '—';
  if (row.mode === 'percent')
    return share.amount > 0 ? formatMoney(share.amount, props.currency) : '—';
  return share.percent > 0 ? `${formatNumber(share.percent, 0, 2)}%` : '—';
}

export function DistributionRows(props: RowsProps) {
  const { state, figures } = props;
  const single = state.rows.length === 1;
  const full = figures?.full === true;
  return (
    <div class="distribution-rows">
      <div class="distribution-row distribution-head" aria-hidden="true">
        <span>Card</span>
        <span>{`% / ${props.currency}`}</span>
        <span />
        <span>Computed</span>
        <span />
      </div>
      {state.rows.map((row, index) => (
        <div class="distribution-row" key={row.key}>
          <CardSelect {...props} row={row} />
          <ValueField {...props} row={row} />
          <ModeButton {...props} row={row} index={index} />
          <span class="distribution-computed figures">{computed(props, row, index)}</span>
          <button
            type="button"
            class="icon-button small"
            aria-label="Remove destination"
            title={single ? 'At least one destination is required' : 'Remove destination'}
            disabled={single}
            onClick={() => state.remove(row.key)}
          >
            <Icon name="close" size={14} />
          </button>
        </div>
      ))}
      <button
        type="button"
        class="dash-secondary add-destination"
        title={full ? 'Percentages already add up to 100%' : 'Add another destination card'}
        disabled={full}
        onClick={state.add}
      >
        Add destination
      </button>
    </div>
  );
}
