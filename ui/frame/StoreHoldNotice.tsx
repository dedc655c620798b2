// The line that tells why the page waits while a restore or reset holds the data: every other
// call waits until it ends, which takes seconds on a large ledger. Shown only while a call of
// this page (not the restore or reset itself) has waited long and the core names a hold.
import { useEffect, useState } from 'preact/hooks';
import { invoke, onSlowCalls } from '../lib/bridge';

type Hold = 'restore' | 'reset';

const HOLDING_COMMANDS = new Set(['plugin:backup|restore_backup', 'plugin:backup|reset_all_data']);
const ASK_AGAIN_MS = 500;

const NOTICES: Record<Hold, string> = {
  restore: 'Waiting for the restore to finish…',
  reset: 'Waiting for the reset to finish…',
};

export function StoreHoldNotice() {
  const [hold, setHold] = useState<Hold | null>(null);

  useEffect(() => {
    let waiting = false;
    let asking = false;
    let timer = 0;
    async function ask() {
      timer = 0;
      asking = true;
      let named: Hold | null = null;
      try {
        named = await invoke('plugin:data|store_hold');
      } catch {
        // The waiting calls report their own failure; without an answer there is no notice.
      }
      asking = false;
      setHold(waiting ? named : null);
      if (waiting) timer = window.setTimeout(ask, ASK_AGAIN_MS);
    }
    const stop = onSlowCalls((commands) => {
      waiting = commands.some((command) => !HOLDING_COMMANDS.has(command));
      if (!waiting) {
        window.clearTimeout(timer);
        timer = 0;
        setHold(null);
      } else if (!asking && timer === 0) ask();
    });
    return () => {
      stop();
      window.clearTimeout(timer);
    };
  }, []);

  if (hold === null) return null;
  return (
    <div class="store-hold-notice" role="status">
      {NOTICES[hold]}
    </div>
  );
}
