// The content of each settings card, by its tile's id. A card gets from the page what it shows
// and what it changes; what it keeps while closed lives in the page's card memory.
import type { VNode } from 'preact';
import { ReceiptScannerCard } from '../../import/ReceiptScannerCard';
import type { ImportState } from '../../import/useImportState';
import { ApplicationCard } from './ApplicationCard';
import type { CardMemory } from './cardMemory';
import { CurrencyCard } from './CurrencyCard';
import { DisplayCard } from './DisplayCard';
import { ExportCard } from './ExportCard';
import { ImportCard } from './ImportCard';
import { LegalCard } from './LegalCard';
import { SecurityCard } from './SecurityCard';
import type { SettingsSectionId } from './settingsSections';

// What the page lends its cards.
export interface CardHost {
  memory: CardMemory;
  ready: boolean;
  loadFailure: string | null;
  currency: string;
  pinEnabled: boolean;
  fullscreen: boolean;
  setCurrency: (code: string) => void;
  setPinEnabled: (enabled: boolean) => void;
  setFullscreen: (on: boolean) => void;
  // The statement import's and the receipt scanner's state, which outlive their cards.
  imports: ImportState;
  // After a restore: the page reads its settings again and the frame re-reads the PIN.
  restored: () => void;
  // After a reset: the PIN went with the settings.
  reset: () => void;
}

const CARDS: Record<SettingsSectionId, (host: CardHost) => VNode> = {
  currency: (host) => (
    <CurrencyCard
      currency={host.currency}
      ready={host.ready}
      loadFailure={host.loadFailure}
      onCurrency={host.setCurrency}
    />
  ),
  export: (host) => <ExportCard memory={host.memory} />,
  import: (host) => (
    <ImportCard memory={host.memory} imports={host.imports} onRestored={host.restored} />
  ),
  receipts: (host) => (
    <ReceiptScannerCard
      scanner={host.imports.receipts}
      currency={host.currency}
      onReview={host.imports.openReceiptReview}
    />
  ),
  security: (host) => (
    <SecurityCard
      memory={host.memory}
      pinEnabled={host.pinEnabled}
      onPinEnabled={host.setPinEnabled}
    />
  ),
  display: (host) => <DisplayCard fullscreen={host.fullscreen} onFullscreen={host.setFullscreen} />,
  application: (host) => <ApplicationCard memory={host.memory} onReset={host.reset} />,
  legal: () => <LegalCard />,
};

export function SettingsCardBody(props: { id: SettingsSectionId; host: CardHost }) {
  return CARDS[props.id](props.host);
}
