// Full screen of the program's window. The state is not kept: the next start opens the
// window as configured.
import { invoke } from '../lib/bridge';

export function isFullscreen(): Promise<boolean> {
  return invoke('plugin:window|is_fullscreen', { label: 'main' });
}

export async function setFullscreen(value: boolean): Promise<void> {
  await invoke('plugin:window|set_fullscreen', { label: 'main', value });
}
