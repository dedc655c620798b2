// "Log Contribution": date, amount, description and the card it went to, in one row. The core
// checks the amount and then the date; its message comes back as an error toast. The date and
// the card stay for the next entry.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { SaveButton } from '../../components/SaveButton';
import { formatNumber } from '../../lib/numbers';
import { useSaving } from '../../lib/saving';
import { logTfsaContribution } from '../../api/tfsa';
import { showToast } from '../../lib/toast';
import type { TfsaCard } from '../../api/tfsa';

export function LogContributionForm(props: {
  today: string;
  cards: TfsaCard[];
  onLogged: () => Promise<void>;
}) {
  const [date, setDate] = useState(props.today);
  const [amount, setAmount] = useState('');
  const [description, setDescription] = useState('');
  const [cardId, setCardId] = useState('');
  const { saving, run } = useSaving();

  const add = () =>
    run(async () => {
      const accountId = cardId === '' ? null : Number(cardId);
      const logged = await logTfsaContribution({ date, amount, description, accountId });
      if ('checkMessage' in logged) {
        showToast(logged.checkMessage, 'error');
        return;
      }
      setAmount('');
      setDescription('');
      await props.onLogged();
      showToast(`R${formatNumber(logged.amount, 0, 2)} contribution added`);
    });

  return (
    <section class="plan-panel surface" aria-labelledby="tfsa-log-title">
      <div class="plan-panel-head">
        <h2 id="tfsa-log-title">Log Contribution</h2>
      </div>
      <div class="plan-form" data-form>
        <label class="plan-field">
          Date
          <input
            type="date"
            class="field-control"
            value={date}
            onInput={(event) => setDate(event.currentTarget.value)}
          />
        </label>
        <label class="plan-field">
          Amount (R)
          <DecimalField label="Amount (R)" value={amount} placeholder="0.00" onChange={setAmount} />
        </label>
        <label class="plan-field tfsa-wide-field">
          Description
          <input
            type="text"
            class="field-control"
            placeholder="e.g. Monthly contribution"
            value={description}
            onInput={(event) => setDescription(event.currentTarget.value)}
          />
        </label>
        <label class="plan-field">
          Linked Card
          <select
            class="field-control"
            value={cardId}
            onChange={(event) => setCardId(event.currentTarget.value)}
          >
            <option value="">None</option>
            {props.cards.map((card) => (
              <option key={card.id} value={String(card.id)}>
                {card.name}
              </option>
            ))}
          </select>
        </label>
        <SaveButton label="Add" busyLabel="Adding..." saving={saving} onClick={add} />
      </div>
    </section>
  );
}
