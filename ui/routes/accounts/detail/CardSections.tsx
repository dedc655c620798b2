// The sections of a found card, in order. Every field here is filled from the card when the
// sections are made; the page makes them anew after each load, so a reload refills them all.
import { useState } from 'preact/hooks';
import { CreditPanel } from './CreditPanel';
import { CreditSettingsDialog } from './CreditSettingsDialog';
import { CreditTypePanel } from './CreditTypePanel';
import { InterestPanel } from './InterestPanel';
import { OverdraftSection } from './OverdraftSection';
import { PurposeSection } from './PurposeSection';
import type { SectionProps } from './sectionProps';
import { SpendingPanel } from './SpendingPanel';
import { WalletPanel } from './WalletPanel';

function TypePanel(props: SectionProps) {
  if (props.card.type === 'credit') return <CreditTypePanel {...props} />;
  if (props.card.type === 'wallet') return <WalletPanel {...props} />;
  return <InterestPanel {...props} />;
}

export function CardSections(props: SectionProps) {
  const { card, figures, currency } = props;
  const [settingsOpen, setSettingsOpen] = useState(false);
  const openSettings = () => setSettingsOpen(true);
  return (
    <>
      <PurposeSection {...props} />
      <OverdraftSection {...props} />
      {(card.credit_limit !== null || card.type === 'credit') && (
        <CreditPanel card={card} figures={figures} currency={currency} onOpen={openSettings} />
      )}
      {card.spending_limit !== null && (
        <SpendingPanel card={card} figures={figures} currency={currency} onOpen={openSettings} />
      )}
      <TypePanel {...props} />
      {settingsOpen && (
        <CreditSettingsDialog
          card={card}
          onClose={() => setSettingsOpen(false)}
          onSaved={props.onSaved}
        />
      )}
    </>
  );
}
