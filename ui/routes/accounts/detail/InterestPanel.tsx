// Every other card's panel: the rate it earns and how it compounds, the interest accruing right
// now and the balance projected over the finance library's horizons, all following the fields.
import { useState } from 'preact/hooks';
import { saveInterestRate } from '../../../api/accountsPage';
import { effectiveAnnualRate } from '../../../api/calculators';
import { useFieldNumber } from '../../../api/moneyText';
import { formatNumber, formatPercent } from '../../../lib/numbers';
import { useSaving } from '../../../lib/saving';
import { useLatest } from '../../../lib/useLatest';
import { DecimalField } from '../../../components/DecimalField';
import { ProjectionRows } from './ProjectionRows';
import { RightNow } from './RightNow';
import { SaveButton } from '../../../components/SaveButton';
import type { SectionProps } from './sectionProps';

const FREQUENCIES = [
  { value: 'daily', label: 'Daily' },
  { value: 'monthly', label: 'Monthly' },
  { value: 'annually', label: 'Annually' },
] as const;

function ModeButtons(props: { mode: string; onChange: (mode: string) => void }) {
  return (
    <span class="mode-buttons" role="group" aria-label="Interest type">
      {[
        ['simple', 'Simple'],
        ['compound', 'Compound'],
      ].map(([value, label]) => (
        <button
          key={value}
          type="button"
          class={props.mode === value ? 'mode-button is-chosen' : 'mode-button'}
          aria-pressed={props.mode === value}
          onClick={() => props.onChange(value)}
        >
          {label}
        </button>
      ))}
    </span>
  );
}

function Frequency(props: {
  rate: number | null;
  frequency: string;
  onChange: (value: string) => void;
}) {
  const { rate, frequency } = props;
  const effective = useLatest(
    rate !== null && Number.isFinite(rate) ? () => effectiveAnnualRate(rate, frequency) : null,
    [rate, frequency],
  );
  return (
    <div class="frequency">
      <label class="field-label">
        Compounding frequency
        <select
          class="field-control"
          value={frequency}
          onChange={(event) => props.onChange(event.currentTarget.value)}
        >
          {FREQUENCIES.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </label>
      {effective !== null && (
        <p class="section-note">{`Effective annual rate: ${formatPercent(effective, 2)}`}</p>
      )}
    </div>
  );
}

export function InterestPanel(props: SectionProps) {
  const { card, currency } = props;
  const [rateText, setRateText] = useState(String(card.interest_rate ?? 0));
  const [mode, setMode] = useState(card.interest_type);
  const [frequency, setFrequency] = useState(card.compound_frequency);
  const [rateMessage, setRateMessage] = useState('');
  const { saving, run } = useSaving();
  const rate = useFieldNumber(rateText);
  const rateSet = rate !== null && rate > 0;

  const save = () =>
    run(async () => {
      setRateMessage('');
      const refused = await saveInterestRate(card, rateText, mode, frequency);
      if (refused) setRateMessage(refused);
      else await props.onSaved('Interest rate saved');
    });

  return (
    <section class="detail-section surface type-panel">
      <div class="type-column" data-form>
        <h2>Interest Settings</h2>
        <p class="section-note">What rate this account earns, and how it compounds.</p>
        <label class="field-label">
          Annual interest rate (%)
          <DecimalField
            label="Annual interest rate (%)"
            value={rateText}
            placeholder="e.g. 7.5"
            onChange={setRateText}
          />
        </label>
        <ModeButtons mode={mode} onChange={setMode} />
        {mode === 'compound' && (
          <Frequency rate={rate} frequency={frequency} onChange={setFrequency} />
        )}
        <SaveButton label="Save Settings" saving={saving} onClick={save} />
        {rateMessage && (
          <p class="field-message negative" role="alert">
            {rateMessage}
          </p>
        )}
        {rateSet && (
          <RightNow
            balance={card.balance}
            rate={rate}
            currency={currency}
            labels={{ day: 'Per day', hour: 'Per hour' }}
          />
        )}
      </div>
      <div class="type-column">
        <h2>Projected Growth</h2>
        {rateSet ? (
          <>
            <ProjectionRows
              growth={{ balance: card.balance, rate, mode, frequency }}
              currency={currency}
            />
            <p class="section-note">
              {'Assumes the current balance stays untouched (no further deposits or withdrawals) ' +
                `at a constant ${formatNumber(rate, 0, 4)}% annual rate.`}
            </p>
          </>
        ) : (
          <p class="section-note">Set an interest rate to see projections for this account.</p>
        )}
      </div>
    </section>
  );
}
