// "Distribute Funds": moves shares of a card's positive balance to other cards, one transfer per
// share, all written together or not at all. The rows live here, so typing renders only this
// dialog; the core computes the figures as they change and checks the save.
import { useState } from 'preact/hooks';
import { cardColor } from '../../../components/cardColors';
import { distributeFunds, distributionFigures } from '../../../api/distribution';
import { formatMoney, formatSignedMoney } from '../../../lib/money';
import { formatNumber } from '../../../lib/numbers';
import { useLatest } from '../../../lib/useLatest';
import { PreviewBox, PreviewLine, PreviewMeter, ShareLines } from './DistributionPreview';
import { DistributionRows, type ValueWords } from './DistributionRows';
import { useDistributionRows } from './useDistributionRows';
import { useSharesSave } from './useSharesSave';
import './distribution.css';
import type { DistributionQuestion } from '../../../api/distributionTypes';
import type { AccountWithBalance } from '../../../api/ledgerTypes';

const WORDS: ValueWords = {
  percentLabel: 'Percentage to move',
  amountLabel: 'Amount to move',
  percentTitle: 'Percentage of the source balance to move',
  amountTitle: 'Fixed amount of the source balance to move',
};

export function DistributeFundsDialog(props: {
  sourceId: number;
  cards: AccountWithBalance[];
  currency: string;
  onSaved: () => void;
}) {
  const rows = useDistributionRows(props.cards);
  const [note, setNote] = useState('');
  const { message, saving, run } = useSharesSave('Failed to distribute funds');
  const source = props.cards.find((card) => card.id === props.sourceId);
  const question: DistributionQuestion = {
    kind: 'distribute',
    sourceAccountId: props.sourceId,
    rows: rows.plain,
  };
  // Asked again after a save the core stopped: the balance may have changed meanwhile.
  const [asked, setAsked] = useState(0);
  const figures = useLatest(
    () => distributionFigures(question),
    [props.sourceId, rows.rows, asked],
  );
  const money = (amount: number) => formatMoney(amount, props.currency);
  const signed = (amount: number) => formatSignedMoney(amount, props.currency);

  // The save carries the balance the figures (and the button's amount) came from.
  const save = () =>
    figures &&
    run(async () => {
      const saved = await distributeFunds(props.sourceId, rows.plain, note, figures.base);
      if (saved.checkMessage) setAsked((count) => count + 1);
      return saved;
    }, props.onSaved);

  const left = formatNumber(figures?.remainingPercent ?? 0, 0, 2);
  if (!source)
    return (
      <div class="distribution-dialog">
        <h2 id="host-title">Distribute Funds</h2>
        <p class="field-hint">No source card selected.</p>
      </div>
    );
  return (
    <div class="distribution-dialog">
      <h2 id="host-title">Distribute Funds</h2>
      <div class="distribution-source" style={{ '--card-color': cardColor(source.color) }}>
        <span class="source-bar" aria-hidden="true" />
        <strong>{source.name}</strong>
        <span class="figures">
          {`${formatSignedMoney(figures?.base ?? source.balance, props.currency)} balance`}
        </span>
      </div>
      <DistributionRows
        state={rows}
        cards={props.cards.filter((card) => card.id !== source.id)}
        figures={figures}
        currency={props.currency}
        words={WORDS}
        onSwitchMode={(row, index) => rows.switchMode(row, index, question)}
      />
      {figures && (
        <PreviewBox>
          <PreviewMeter figures={figures} leftWord="stays" />
          <PreviewLine
            class="negative"
            label={`${source.name} (you)`}
            value={`${signed(-figures.totalMoved)} (${formatNumber(figures.totalPercent, 0, 2)}%)`}
          />
          <ShareLines
            rows={rows.plain}
            figures={figures}
            cards={props.cards}
            currency={props.currency}
            label={(name, percent, amount) => `${name} (${percent}% · ${amount})`}
          />
          <PreviewLine
            class="preview-total"
            label="Remaining on source:"
            value={`${money(figures.remainingAmount)} (${left}%)`}
          />
          <PreviewLine
            class="preview-total"
            label="Total moved:"
            value={money(figures.totalMoved)}
          />
        </PreviewBox>
      )}
      <input
        type="text"
        class="dash-field"
        placeholder="Note (optional)"
        aria-label="Note"
        value={note}
        onInput={(event) => setNote(event.currentTarget.value)}
      />
      {figures?.warning && <p class="distribution-warning">{figures.warning}</p>}
      {message && (
        <p class="host-message" role="alert">
          {message}
        </p>
      )}
      <button
        type="button"
        class="dash-primary"
        disabled={!figures?.ready || saving}
        onClick={save}
      >
        {`Distribute ${money(figures?.totalMoved ?? 0)}`}
      </button>
    </div>
  );
}
