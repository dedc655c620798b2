// The settings page (/settings): a grid of tiles, each opening its card as a modal over the
// page. A card keeps its state while closed; the import's state lives as long as the page.
import { useState } from 'preact/hooks';
import { DialogHeader, Modal } from '../../components/Modal';
import { CsvImportSection } from '../../import/CsvImportSection';
import { ImportDialogs } from '../../import/ImportDialogs';
import { useImportState } from '../../import/useImportState';
import '../../import/import.css';
import { SETTINGS_SECTIONS } from './settingsSections';
import './settings.css';

export function SettingsPage() {
  const [openCard, setOpenCard] = useState<string | null>(null);
  const imports = useImportState();
  const section = SETTINGS_SECTIONS.find((candidate) => candidate.id === openCard);
  const close = () => setOpenCard(null);

  return (
    <div class="settings-page">
      <header class="settings-header">
        <p class="section-label">Preferences</p>
        <h1 class="display-heading">Settings</h1>
      </header>
      <div class="settings-tiles">
        {SETTINGS_SECTIONS.map((tile) => (
          <button
            key={tile.id}
            type="button"
            class="settings-tile surface"
            onClick={() => setOpenCard(tile.id)}
          >
            <span class="settings-tile-label">{tile.label}</span>
            <span class="settings-tile-desc">{tile.desc}</span>
          </button>
        ))}
      </div>
      {section && (
        <Modal
          class="settings-card"
          dimLabel="Close"
          labelledBy="settings-card-title"
          onClose={close}
        >
          <DialogHeader titleId="settings-card-title" title={section.label} onClose={close} />
          {section.id === 'import' && (
            <>
              <p class="settings-card-text">Restore from a backup or import bank statements.</p>
              <CsvImportSection
                bank={imports.bank}
                onChooseBank={imports.chooseBank}
                onImport={imports.beginStatementImport}
              />
            </>
          )}
        </Modal>
      )}
      <ImportDialogs imports={imports} onImported={close} />
    </div>
  );
}
