// The "CSV Import" part of the Import card: which bank's statement it is (optional; it helps
// map the columns), and the button that picks and reads the file.
import { useEffect, useState } from 'preact/hooks';
import { Icon } from '../components/icons';
import { bankProfiles, GENERIC_BANK } from '../api/imports';
import { refusalText } from '../lib/refusal';
import { showToast } from '../lib/toast';
import type { BankProfileInfo } from '../api/imports';

// The banks with a button of their own; the others are offered in the "Others…" list.
const BANK_BUTTONS = ['standard-bank', 'fnb', 'absa', 'capitec'];

export function CsvImportSection(props: {
  bank: string;
  onChooseBank: (id: string) => void;
  onImport: () => void;
}) {
  const [profiles, setProfiles] = useState<BankProfileInfo[]>([]);
  useEffect(() => {
    bankProfiles().then(setProfiles, (refusal) => showToast(refusalText(refusal), 'error'));
  }, []);

  const buttons = BANK_BUTTONS.map((id) => profiles.find((profile) => profile.id === id));
  const others = profiles.filter((profile) => !BANK_BUTTONS.includes(profile.id));
  const chosen = profiles.find((profile) => profile.id === props.bank);
  const bankButton = (id: string, label: string) => (
    <button
      key={id}
      type="button"
      class="imp-bank"
      aria-pressed={props.bank === id}
      onClick={() => props.onChooseBank(id)}
    >
      {label}
    </button>
  );

  return (
    <section class="imp-section" aria-labelledby="imp-csv-title">
      <h3 id="imp-csv-title">CSV Import</h3>
      <p class="imp-label">Bank (optional — helps auto-map columns)</p>
      <div class="imp-banks">
        {buttons.map((profile) => profile && bankButton(profile.id, profile.name))}
        <select
          class="imp-bank"
          aria-label="Other banks"
          data-chosen={others.some((profile) => profile.id === props.bank) || undefined}
          value=""
          onChange={(event) => {
            const select = event.target as HTMLSelectElement;
            if (select.value) props.onChooseBank(select.value);
            select.value = '';
          }}
        >
          <option value="">Others…</option>
          {others.map((profile) => (
            <option key={profile.id} value={profile.id}>
              {profile.name}
            </option>
          ))}
        </select>
        {bankButton(GENERIC_BANK, 'Generic')}
      </div>
      {chosen?.hint && (
        <p class="imp-hint">
          <Icon name="info" size={14} />
          {chosen.hint}
        </p>
      )}
      <button type="button" class="imp-primary" onClick={props.onImport}>
        Import Bank Statement (CSV)
      </button>
      <p class="imp-note">Select a CSV file from your bank</p>
    </section>
  );
}
