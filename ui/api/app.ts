// The program's own name, version and identifier, as the host knows them.
import type { NoArgs } from './answers';

export type AppCommands = {
  'plugin:app|name': { args: NoArgs; result: string };
  'plugin:app|version': { args: NoArgs; result: string };
  'plugin:app|identifier': { args: NoArgs; result: string };
};
