// The wallet card's points on the income/expense form: paying with points on an expense,
// earning points on an income. More points than the card holds are allowed; the core never
// lets the card's points go below 0.
import { DecimalField } from '../../components/DecimalField';
import { loyaltyPointsValue } from '../../api/accountsPage';
import { formatMoney } from '../../lib/money';
import { useFieldNumber } from '../../api/moneyText';
import { formatCount } from '../../lib/numbers';
import { useLatest } from '../../lib/useLatest';
import { Toggle } from '../../components/Toggle';
import type { EntryType, TransactionForm, TransactionPatch } from './transactionForm';
import type { AccountWithBalance } from '../../api/ledgerTypes';

// The points typed, their worth and, when spending them, more than the card holds.
function PointsField(props: {
  label: string;
  text: string;
  card: AccountWithBalance;
  home: string;
  spending: boolean;
  onChange: (text: string) => void;
}) {
  const { card } = props;
  const points = useFieldNumber(props.text);
  const rate = card.points_conversion_rate;
  const worth = useLatest(
    points !== null && points > 0 && rate > 0 ? () => loyaltyPointsValue(points, rate) : null,
    [points, rate],
  );
  return (
    <>
      <DecimalField
        class="dash-field"
        label={props.label}
        placeholder="e.g. 500"
        value={props.text}
        onChange={props.onChange}
      />
      {worth !== null && <p class="field-hint">Worth {formatMoney(worth, props.home)}</p>}
      {props.spending && points !== null && points > card.loyalty_points && (
        <p class="field-hint">More points than available ({formatCount(card.loyalty_points)})</p>
      )}
    </>
  );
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
          {formatCount(card.loyalty_points)} pts available ({formatCount(rate)} pts = 1 {home})
        </p>
        <Toggle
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
          <PointsField
            label="Points to use"
            text={form.pointsToUse}
            card={card}
            home={home}
            spending
            onChange={(pointsToUse) => patch({ pointsToUse })}
          />
        )}
      </div>
    );
  }
  return (
    <div class="points-panel">
      <p class="field-hint">
        Add points earned from this income ({formatCount(rate)} pts = 1 {home})
      </p>
      <Toggle
        label="Earn loyalty points"
        ariaLabel="Toggle earn points"
        on={form.earnPoints}
        onToggle={() =>
          patch(form.earnPoints ? { earnPoints: false } : { earnPoints: true, pointsToAdd: '' })
        }
      />
      {form.earnPoints && (
        <PointsField
          label="Points to add"
          text={form.pointsToAdd}
          card={card}
          home={home}
          spending={false}
          onChange={(pointsToAdd) => patch({ pointsToAdd })}
        />
      )}
    </div>
  );
}
