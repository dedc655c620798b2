// The wallet card's points on the income/expense form: paying with points on an expense,
// earning points on an income. More points than the card holds are allowed; the core never
// lets the card's points go below 0.
import { formatMoney } from '../lib/money';
import { formatCount } from '../lib/numbers';
import type { AccountWithBalance } from '../lib/types';
import { EntryToggle } from './EntryToggle';
import type { EntryType, TransactionForm, TransactionPatch } from './transactionForm';

function Worth(props: { text: string; card: AccountWithBalance; home: string }) {
  const points = Number(props.text);
  const rate = props.card.points_conversion_rate;
  if (!(points > 0) || !(rate > 0)) return null;
  return <p class="field-hint">Worth {formatMoney(points / rate, props.home)}</p>;
}

export function PointsPanels(props: {
  type: EntryType;
  form: TransactionForm;
  patch: TransactionPatch;
  card: AccountWithBalance | undefined;
  home: string;
}) {
  const { form, patch, card, home } = props;
  if (!card || card.type !== 'wallet') return null;
  const rate = card.points_conversion_rate;
  if (props.type === 'expense') {
    if (!(card.loyalty_points > 0)) return null;
    const program = card.loyalty_program ? `${card.loyalty_program} · ` : '';
    return (
      <div class="points-panel">
        <p class="field-hint">
          {program}
          {formatCount(card.loyalty_points)} pts available ({rate} pts = 1 {home})
        </p>
        <EntryToggle
          label="Pay with points"
          ariaLabel="Toggle pay with points"
          on={form.payWithPoints}
          onToggle={() =>
            patch(
              form.payWithPoints
                ? { payWithPoints: false }
                : { payWithPoints: true, pointsToUse: '' },
            )
          }
        />
        {form.payWithPoints && (
          <>
            <input
              class="dash-field"
              inputMode="decimal"
              placeholder="e.g. 500"
              aria-label="Points to use"
              value={form.pointsToUse}
              onInput={(e) => patch({ pointsToUse: e.currentTarget.value })}
            />
            <Worth text={form.pointsToUse} card={card} home={home} />
            {Number(form.pointsToUse) > card.loyalty_points && (
              <p class="field-hint">
                More points than available ({formatCount(card.loyalty_points)})
              </p>
            )}
          </>
        )}
      </div>
    );
  }
  return (
    <div class="points-panel">
      <p class="field-hint">
        Add points earned from this income ({rate} pts = 1 {home})
      </p>
      <EntryToggle
        label="Earn loyalty points"
        ariaLabel="Toggle earn points"
        on={form.earnPoints}
        onToggle={() =>
          patch(form.earnPoints ? { earnPoints: false } : { earnPoints: true, pointsToAdd: '' })
        }
      />
      {form.earnPoints && (
        <>
          <input
            class="dash-field"
            inputMode="decimal"
            placeholder="e.g. 500"
            aria-label="Points to add"
            value={form.pointsToAdd}
            onInput={(e) => patch({ pointsToAdd: e.currentTarget.value })}
          />
          <Worth text={form.pointsToAdd} card={card} home={home} />
        </>
      )}
    </div>
  );
}
