// The settings page (/settings): a tile per area, each opening its card as a modal, one at a
// time; a card closed keeps what the user left in it.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { Icon } from '../../components/icons';
import { DialogHeader, Modal } from '../../components/Modal';
import { ImportDialogs } from '../../import/ImportDialogs';
import { useImportState } from '../../import/useImportState';
import '../../import/import.css';
import { announcePinChange } from '../../api/pin';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { CardMemory } from './cardMemory';
import { type CardHost, SettingsCardBody } from './SettingsCardBody';
import { SETTINGS_GUIDE_SECTIONS, SETTINGS_GUIDE_TIP, SETTINGS_GUIDE_TITLE } from './settingsGuide';
import { SETTINGS_SECTIONS, type SettingsSectionId } from './settingsSections';
import { readSettings } from './settingsState';
import './settings.css';

export function SettingsPage() {
  const [currency, setCurrency] = useState('ZAR');
  const [pinEnabled, setPinEnabled] = useState(false);
  const [fullscreen, setFullscreen] = useState(false);
  const [ready, setReady] = useState(false);
  const [loadFailure, setLoadFailure] = useState<string | null>(null);
  const [openCard, setOpenCard] = useState<SettingsSectionId | null>(null);
  const memory = useMemo(() => new CardMemory(), []);
  const imports = useImportState();
  const latestRead = useRef(0);

  // Only the newest read is shown; a failure is shown instead of a page that never loads.
  async function read() {
    const question = ++latestRead.current;
    try {
      const state = await readSettings();
      if (question !== latestRead.current) return;
      setCurrency(state.currency);
      setPinEnabled(state.pinEnabled);
      if (state.fullscreen !== null) setFullscreen(state.fullscreen);
      setLoadFailure(null);
      setReady(true);
    } catch (refusal) {
      if (question !== latestRead.current) return;
      setLoadFailure(refusalText(refusal));
      showToast(`Couldn't load your settings: ${refusalText(refusal)}`, 'error');
    }
  }

  useEffect(() => {
    read();
  }, []);

  const host: CardHost = {
    memory,
    ready,
    loadFailure,
    currency,
    pinEnabled,
    fullscreen,
    setCurrency,
    setPinEnabled,
    setFullscreen,
    imports,
    // A restore or a reset replaces the cards: the import's choice is made again among them.
    restored: () => {
      read();
      imports.reloadCards();
      announcePinChange();
    },
    reset: () => {
      setPinEnabled(false);
      imports.reloadCards();
      announcePinChange();
    },
  };
  const open = SETTINGS_SECTIONS.find((section) => section.id === openCard);
  const close = () => setOpenCard(null);

  return (
    <div class="settings-page">
      <header class="settings-header">
        <p class="section-label">Preferences</p>
        <h1 class="display-heading">Settings</h1>
      </header>
      <div class="settings-grid">
        {SETTINGS_SECTIONS.map((section) => (
          <button
            type="button"
            key={section.id}
            class="settings-tile surface"
            onClick={() => setOpenCard(section.id)}
          >
            <Icon name={section.icon} size={22} />
            <span class="settings-tile-label">{section.label}</span>
            <span class="settings-tile-desc">{section.desc}</span>
          </button>
        ))}
      </div>
      {open && (
        <Modal
          class="settings-card"
          dimLabel="Close"
          labelledBy="settings-card-title"
          onClose={close}
        >
          <DialogHeader
            titleId="settings-card-title"
            title={open.label}
            icon={open.icon}
            onClose={close}
          />
          <SettingsCardBody id={open.id} host={host} />
        </Modal>
      )}
      <ImportDialogs imports={imports} onImported={close} />
      <PageGuide
        title={SETTINGS_GUIDE_TITLE}
        sections={SETTINGS_GUIDE_SECTIONS}
        tip={SETTINGS_GUIDE_TIP}
      />
    </div>
  );
}
