// The host's path commands.
import { commandsOf } from '../lib/bridge';

export type PathCommands = {
  'plugin:path|resolve_directory': { args: { directory: BaseDir }; result: string };
  'plugin:path|join': { args: { paths: string[] }; result: string };
};

const { invoke } = commandsOf<PathCommands>();

// The numbered base folders of plugin:path|resolve_directory; the pages need only this one.
export const BaseDir = { AppData: 14 } as const;
export type BaseDir = (typeof BaseDir)[keyof typeof BaseDir];

// The application-data folder (it is not created).
export function appDataDir(): Promise<string> {
  return invoke('plugin:path|resolve_directory', { directory: BaseDir.AppData });
}

export function join(...paths: string[]): Promise<string> {
  return invoke('plugin:path|join', { paths });
}
