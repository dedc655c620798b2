// A wallet card's panel: its loyalty programme, points, their expiry and conversion rate, with
// the points overview, and the projected growth when the card has a stored rate.
import { useState } from 'preact/hooks';
import { saveLoyaltyInfo } from '../../../api/accountsPage';
import { useFieldNumber } from '../../../api/moneyText';
import { useSaving } from '../../../lib/saving';
import { showToast } from '../../../lib/toast';
import { DecimalField } from '../../../components/DecimalField';
import { PointsOverview } from './PointsOverview';
import { ProjectionRows } from './ProjectionRows';
import { SaveButton } from '../../../components/SaveButton';
import type { SectionProps } from './sectionProps';

// The buttons step from the field's number; a field that holds none steps from 0.
function stepped(points: number, step: number): string {
  return String(Math.max(0, (Number.isFinite(points) ? points : 0) + step));
}

export function WalletPanel(props: SectionProps) {
  const { card, currency } = props;
  const [program, setProgram] = useState(card.loyalty_program ?? '');
  const [points, setPoints] = useState(String(card.loyalty_points));
  const [expiry, setExpiry] = useState(card.points_expiry ?? '');
  const [conversionRate, setConversionRate] = useState(String(card.points_conversion_rate));
  const { saving, run } = useSaving();
  const storedRate = card.interest_rate;
  // The points field's number: 0 when empty, NaN when it is not a number.
  const pointsNumber = useFieldNumber(points) ?? 0;
  const rateNumber = useFieldNumber(conversionRate);

  const save = () =>
    run(async () => {
      const refused = await saveLoyaltyInfo(card, { program, points, expiry, conversionRate });
      if (refused) showToast(refused, 'error');
      else await props.onSaved('Loyalty info saved');
    });

  return (
    <section class="detail-section surface type-panel">
      <div class="type-column" data-form>
        <h2>Loyalty Info</h2>
        <p class="section-note">Track your loyalty program points and their Rand value.</p>
        <label class="field-label">
          Loyalty program
          <input
            type="text"
            class="field-control"
            placeholder="e.g. Clicks ClubCard, eBucks, WRewards"
            value={program}
            onInput={(event) => setProgram(event.currentTarget.value)}
          />
        </label>
        <span class="field-label">
          Current points balance
          <span class="field-row">
            <button
              type="button"
              class="small-button"
              onClick={() => setPoints(stepped(pointsNumber, -100))}
            >
              -100
            </button>
            <DecimalField
              label="Current points balance"
              value={points}
              placeholder="0"
              onChange={setPoints}
            />
            <button
              type="button"
              class="small-button"
              onClick={() => setPoints(stepped(pointsNumber, 100))}
            >
              +100
            </button>
          </span>
        </span>
        <label class="field-label">
          Points expiry
          <input
            type="date"
            class="field-control"
            value={expiry}
            onInput={(event) => setExpiry(event.currentTarget.value)}
          />
        </label>
        <hr class="divider" />
        <label class="field-label">
          Points per Rand (conversion rate)
          <DecimalField
            label="Points per Rand (conversion rate)"
            value={conversionRate}
            placeholder="e.g. 100"
            onChange={setConversionRate}
          />
        </label>
        <SaveButton label="Save Loyalty Info" saving={saving} onClick={save} />
      </div>
      <div class="type-column">
        <h2>Points Overview</h2>
        <PointsOverview
          fields={{
            program,
            points: pointsNumber,
            expiry,
            conversionRate: rateNumber,
          }}
          color={card.color}
          currency={currency}
          today={props.today}
        />
        {storedRate !== null && storedRate !== 0 && (
          <>
            <h3 class="subheading">Projected Growth</h3>
            <ProjectionRows
              growth={{
                balance: card.balance,
                rate: storedRate,
                mode: card.interest_type,
                frequency: card.compound_frequency,
              }}
              currency={currency}
            />
          </>
        )}
      </div>
    </section>
  );
}
