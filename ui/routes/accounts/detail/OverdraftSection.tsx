// "Overdraft Limit": how far the card may go below 0, and, while it is overdrawn, how much of
// that is used.
import { useState } from 'preact/hooks';
import { saveOverdraftLimit } from '../../../api/accountsPage';
import { formatMoney } from '../../../lib/money';
import { useSaving } from '../../../lib/saving';
import { showToast } from '../../../lib/toast';
import { DecimalField } from '../../../components/DecimalField';
import { Meter } from '../../../components/Meter';
import { SaveButton } from '../../../components/SaveButton';
import type { SectionProps } from './sectionProps';
import { formatPercent } from '../../../lib/numbers';

function OverdraftMeter(props: SectionProps) {
  const { figures, currency } = props;
  const used = figures.overdraftUsed;
  if (used === null) return null;
  const limit = formatMoney(props.card.overdraft_limit ?? 0, currency);
  return (
    <div class="overdraft-meter">
      <Meter percent={used} level={figures.overdraftLevel} label="Overdraft used" />
      <p class={figures.overdraftLevel === 'over' ? 'meter-text negative' : 'meter-text'}>
        {`${formatMoney(figures.owed, currency)} of ${limit} overdraft used ` +
          `(${formatPercent(used)})`}
      </p>
    </div>
  );
}

export function OverdraftSection(props: SectionProps) {
  const { card } = props;
  const [limit, setLimit] = useState(
    card.overdraft_limit === null ? '' : String(card.overdraft_limit),
  );
  const { saving, run } = useSaving();
  const save = () =>
    run(async () => {
      const refused = await saveOverdraftLimit(card, limit);
      if (refused) showToast(refused, 'error');
      else await props.onSaved('Overdraft limit saved');
    });
  return (
    <section class="detail-section surface">
      <h2>Overdraft Limit</h2>
      <p class="section-note">How much this card may go negative. Leave blank for no overdraft.</p>
      <div class="field-row" data-form>
        <DecimalField
          label="Overdraft limit"
          value={limit}
          placeholder="e.g. 5000"
          onChange={setLimit}
        />
        <SaveButton label="Save" saving={saving} onClick={save} />
      </div>
      <OverdraftMeter {...props} />
    </section>
  );
}
