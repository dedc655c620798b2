// A credit card's own panel: its APR and planned monthly payment, the interest accruing right
// now, and the payoff projection, all following the fields as they are typed.
import { useState } from 'preact/hooks';
import { saveInterestRate, saveMonthlyPayment } from '../../../api/accountsPage';
import { useFieldNumber } from '../../../api/moneyText';
import { useSaving } from '../../../lib/saving';
import { DecimalField } from '../../../components/DecimalField';
import { PayoffProjection } from './PayoffProjection';
import { RightNow } from './RightNow';
import { SaveButton } from '../../../components/SaveButton';
import type { SectionProps } from './sectionProps';
import { formatNumber } from '../../../lib/numbers';

const text = (value: number | null) => (value === null ? '' : String(value));

export function CreditTypePanel(props: SectionProps) {
  const { card, figures, currency } = props;
  const [rateText, setRateText] = useState(String(card.interest_rate ?? 0));
  const [paymentText, setPaymentText] = useState(text(card.credit_monthly_payment));
  const [rateMessage, setRateMessage] = useState('');
  const [paymentMessage, setPaymentMessage] = useState('');
  const rateSaving = useSaving();
  const paymentSaving = useSaving();
  const rate = useFieldNumber(rateText);
  const payment = useFieldNumber(paymentText);

  const saveRate = () =>
    rateSaving.run(async () => {
      setRateMessage('');
      const refused = await saveInterestRate(
        card,
        rateText,
        card.interest_type,
        card.compound_frequency,
      );
      if (refused) setRateMessage(refused);
      else await props.onSaved('Interest rate saved');
    });
  const savePayment = () =>
    paymentSaving.run(async () => {
      setPaymentMessage('');
      const refused = await saveMonthlyPayment(card, paymentText);
      if (refused) setPaymentMessage(refused);
      else await props.onSaved('Monthly payment saved');
    });

  return (
    <section class="detail-section surface type-panel">
      <div class="type-column">
        <h2>Interest Rate</h2>
        <p class="section-note">The APR charged on this card's outstanding balance.</p>
        <label class="field-label">
          Annual interest rate (APR %)
          <span class="field-row" data-form>
            <DecimalField
              label="Annual interest rate (APR %)"
              value={rateText}
              placeholder="e.g. 21.5"
              onChange={setRateText}
            />
            <SaveButton label="Save Rate" saving={rateSaving.saving} onClick={saveRate} />
          </span>
        </label>
        {rateMessage && (
          <p class="field-message negative" role="alert">
            {rateMessage}
          </p>
        )}
        <h2>Monthly Payment</h2>
        <p class="section-note">How much you plan to pay toward this card each month.</p>
        <span class="field-row" data-form>
          <DecimalField
            label="Monthly payment"
            value={paymentText}
            placeholder="e.g. 1500"
            onChange={setPaymentText}
          />
          <SaveButton label="Save Payment" saving={paymentSaving.saving} onClick={savePayment} />
        </span>
        {paymentMessage && (
          <p class="field-message negative" role="alert">
            {paymentMessage}
          </p>
        )}
        {rate !== null && rate > 0 && (
          <RightNow
            balance={card.balance}
            rate={rate}
            currency={currency}
            labels={{ day: 'Interest per day', hour: 'Interest per hour' }}
            note={`Interest accruing on the current balance at ${formatNumber(rate, 0, 4)}% APR.`}
          />
        )}
      </div>
      <div class="type-column">
        <PayoffProjection
          owed={figures.owed}
          rate={rate}
          payment={payment}
          interestType={card.interest_type}
          frequency={card.compound_frequency}
          currency={currency}
        />
      </div>
    </section>
  );
}
