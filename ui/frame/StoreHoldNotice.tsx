// The line that tells why the page waits while a restore or reset holds the data: every other
// call waits until it ends, which takes seconds on a large ledger. The settings page starts it
// and the frame outlives the page, so the bridge's list of long calls holds both the restore or
// reset and whatever the page shown since waits for.
import { useEffect, useState } from 'preact/hooks';
import { onSlowCalls } from '../lib/bridge';

const NOTICES: Readonly<Record<string, string>> = {
  'plugin:backup|restore_backup': 'Waiting for the restore to finish…',
  'plugin:backup|reset_all_data': 'Waiting for the reset to finish…',
};

export function StoreHoldNotice() {
  const [notice, setNotice] = useState<string | null>(null);

  useEffect(
    () =>
      onSlowCalls((commands) => {
        const holding = commands.find((command) => command in NOTICES);
        const waiting = commands.some((command) => !(command in NOTICES));
        setNotice(holding !== undefined && waiting ? NOTICES[holding] : null);
      }),
    [],
  );

  if (notice === null) return null;
  return (
    <div class="store-hold-notice" role="status">
      {notice}
    </div>
  );
}
