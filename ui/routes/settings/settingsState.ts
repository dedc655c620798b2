// What the settings page reads when it opens, and again after a restore: the display currency,
// whether a PIN is set and whether the window is in full screen, in that order. A failure of
// the full-screen question alone is passed over (null: the page keeps what it showed); any
// other failure rejects with its text.
import { currencyCode } from '../../api/settings';
import { isPinSet } from '../../api/pin';
import { isFullscreen } from '../../api/window';

export interface SettingsState {
  currency: string;
  pinEnabled: boolean;
  fullscreen: boolean | null;
}

export async function readSettings(): Promise<SettingsState> {
  const currency = await currencyCode();
  const pinEnabled = await isPinSet();
  const fullscreen = await isFullscreen().catch(() => null);
  return { currency, pinEnabled, fullscreen };
}
