// "Windfall Allocation": splits an amount that arrived on a card over other cards, one transfer
// out of that card per slice, all written together or not at all; keeps reusable splits as
// presets. The amount is sent as typed and read by the core, which computes the figures as they
// change and checks the save.
import { useEffect, useState } from 'preact/hooks';
import { DecimalField } from '../../../components/DecimalField';
import { useFocusOnOpen } from '../../../components/useFocusOnOpen';
import {
  allocateWindfall,
  distributionFigures,
  listWindfallPresets,
} from '../../../api/distribution';
import { formatMoney, formatSignedMoney } from '../../../lib/money';
import { formatNumber } from '../../../lib/numbers';
import { refusalText } from '../../../lib/refusal';
import { useReloadWhenStoreMoved } from '../../../lib/storeMoved';
import { showToast } from '../../../lib/toast';
import { useLatest } from '../../../lib/useLatest';
import { PreviewBox, PreviewLine, PreviewMeter, ShareLines } from './DistributionPreview';
import { DistributionRows, type ValueWords } from './DistributionRows';
import { useDistributionRows } from './useDistributionRows';
import { useSharesSave } from './useSharesSave';
import { PresetNameBlock, PresetSelect, presetRows } from './WindfallPresets';
import './distribution.css';
import type { DistributionQuestion, WindfallPreset } from '../../../api/distributionTypes';
import type { AccountWithBalance } from '../../../api/ledgerTypes';

const WORDS: ValueWords = {
  percentLabel: 'Percentage of the windfall',
  amountLabel: 'Fixed slice of the windfall',
  percentTitle: 'Percentage of the windfall to move',
  amountTitle: 'Fixed slice of the windfall to move',
};

export function WindfallDialog(props: {
  cards: AccountWithBalance[];
  currency: string;
  presets: WindfallPreset[];
  // Gets the amount received, as the core read it.
  onSaved: (amount: number) => void;
}) {
  const rows = useDistributionRows(props.cards);
  const [amount, setAmount] = useState('');
  const [landedId, setLandedId] = useState<number | null>(props.cards[0]?.id ?? null);
  const [presets, setPresets] = useState(props.presets);
  const [presetId, setPresetId] = useState<number | null>(null);
  // A write refused because the store moved on: the presets are read again (the cards come
  // with the dashboard's own read), and a preset or landed card that went is no longer chosen.
  const showPresets = (list: WindfallPreset[]) => {
    setPresets(list);
    setPresetId((chosen) => (list.some((preset) => preset.id === chosen) ? chosen : null));
  };
  useReloadWhenStoreMoved(() =>
    listWindfallPresets().then(showPresets, (refusal) =>
      showToast(refusalText(refusal), 'error'),
    ),
  );
  useEffect(() => {
    if (!props.cards.some((card) => card.id === landedId)) setLandedId(null);
  }, [props.cards]);
  const [naming, setNaming] = useState(false);
  const { message, setMessage, saving, run } = useSharesSave('Failed to allocate windfall');
  const amountField = useFocusOnOpen<HTMLInputElement>();
  const question: DistributionQuestion = {
    kind: 'windfall',
    landedAccountId: landedId,
    amount,
    rows: rows.plain,
  };
  const figures = useLatest(() => distributionFigures(question), [amount, landedId, rows.rows]);
  const money = (value: number) => formatMoney(value, props.currency);
  const signed = (value: number) => formatSignedMoney(value, props.currency);
  const landed = props.cards.find((card) => card.id === landedId);
  const anyValid = figures?.rows.some((row) => row.valid) === true;
  const left = formatNumber(figures?.remainingPercent ?? 0, 0, 2);

  const save = () =>
    run(
      () => allocateWindfall(landedId, amount, rows.plain),
      (saved) => props.onSaved(saved.base),
    );

  return (
    <div class="distribution-dialog">
      <h2 id="host-title">Windfall Allocation</h2>
      <div class="field-pair">
        <DecimalField
          class="dash-field"
          label="Amount received"
          placeholder="Amount received"
          inputRef={amountField}
          value={amount}
          onChange={setAmount}
        />
        <select
          class="dash-field"
          aria-label="Received into"
          title="Card the money landed in - slices are transferred out of it"
          value={landedId === null ? '' : String(landedId)}
          onChange={(event) => setLandedId(Number(event.currentTarget.value))}
        >
          <option value="" disabled>
            Received into...
          </option>
          {props.cards.map((card) => (
            <option key={card.id} value={String(card.id)}>
              {card.name}
            </option>
          ))}
        </select>
      </div>
      <PresetSelect
        presets={presets}
        selectedId={presetId}
        onChoose={(preset) => {
          setPresetId(preset?.id ?? null);
          rows.replace(preset ? presetRows(preset, props.cards) : []);
        }}
        onDeleted={(list) => {
          setPresets(list);
          setPresetId(null);
        }}
      />
      <DistributionRows
        state={rows}
        cards={props.cards.filter((card) => card.id !== landedId)}
        figures={figures}
        currency={props.currency}
        words={WORDS}
        onSwitchMode={(row, index) => rows.switchMode(row, index, question)}
      />
      {figures && (
        <PreviewBox>
          <PreviewMeter figures={figures} leftWord="unallocated" />
          {figures.base > 0 ? (
            <>
              <PreviewLine
                class="negative"
                label={`Source (${landed?.name ?? 'unassigned'})`}
                value={`${signed(-figures.totalMoved)} of ${money(figures.base)}`}
              />
              <ShareLines
                rows={rows.plain}
                figures={figures}
                cards={props.cards}
                currency={props.currency}
                label={(name, percent) => `→ ${name} (${percent}%)`}
              />
              <PreviewLine
                class="preview-total"
                label="Remaining:"
                value={`${money(figures.remainingAmount)} (${left}%)`}
              />
            </>
          ) : (
            <p class="field-hint">Enter the amount received to see the split.</p>
          )}
        </PreviewBox>
      )}
      {figures?.warning && <p class="distribution-warning">{figures.warning}</p>}
      {naming && (
        <PresetNameBlock
          amount={amount}
          rows={rows.plain}
          onMessage={setMessage}
          onCancel={() => setNaming(false)}
          onSaved={(list) => {
            setPresets(list);
            setNaming(false);
          }}
        />
      )}
      {message && (
        <p class="host-message" role="alert">
          {message}
        </p>
      )}
      <div class="distribution-actions">
        <button
          type="button"
          class="dash-secondary"
          title="Save this split as a reusable template"
          disabled={naming || !anyValid}
          onClick={() => setNaming(true)}
        >
          Save as Preset
        </button>
        <button
          type="button"
          class="dash-primary"
          disabled={!figures?.ready || saving}
          onClick={save}
        >
          {figures && figures.totalMoved > 0 ? `Allocate ${money(figures.totalMoved)}` : 'Allocate'}
        </button>
      </div>
    </div>
  );
}
