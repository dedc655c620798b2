// Full screen of the program's window. The state is not kept: the next start opens the
// window as configured.
import { commandsOf } from '../lib/bridge';

export type WindowCommands = {
  'plugin:window|is_fullscreen': { args: { label: 'main' }; result: boolean };
  'plugin:window|set_fullscreen': { args: { label: 'main'; value: boolean }; result: null };
};

const { invoke } = commandsOf<WindowCommands>();

export function isFullscreen(): Promise<boolean> {
  return invoke('plugin:window|is_fullscreen', { label: 'main' });
}

export async function setFullscreen(value: boolean): Promise<void> {
  await invoke('plugin:window|set_fullscreen', { label: 'main', value });
}
