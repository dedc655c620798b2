// "Card Purpose": what the card is for, saved on its own.
import { useState } from 'preact/hooks';
import { setAccountPurpose } from '../../../api/ledger';
import { useSaving } from '../../../lib/saving';
import { PurposeSelect } from '../PurposeSelect';
import { SaveButton } from '../../../components/SaveButton';
import type { SectionProps } from './sectionProps';

export function PurposeSection(props: SectionProps) {
  const { card } = props;
  const [purpose, setPurpose] = useState(card.purpose ?? '');
  const { saving, run } = useSaving();
  const save = () =>
    run(async () => {
      await setAccountPurpose(card, purpose || null);
      await props.onSaved(purpose ? 'Purpose saved' : 'Purpose cleared');
    });
  return (
    <section class="detail-section surface">
      <h2>Card Purpose</h2>
      <p class="section-note">
        What this card is for (e.g. Emergency Fund, TFSA) - organizational only.
      </p>
      <div class="field-row" data-form>
        <PurposeSelect
          value={purpose}
          purposes={props.purposes}
          stored={card.purpose}
          label="Card purpose"
          onChange={setPurpose}
        />
        <SaveButton label="Save" saving={saving} onClick={save} />
      </div>
    </section>
  );
}
