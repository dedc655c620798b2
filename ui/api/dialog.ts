// Native dialogs of the host: file pickers and message boxes, modal to the window. A path the
// user picks or saves to becomes readable and writable by the file commands until the program
// exits; nothing else outside the application-data folder is.
import { commandsOf } from '../lib/bridge';

export type DialogCommands = {
  'plugin:dialog|message': {
    args: { message: string; title?: string; kind?: MessageKind; buttons?: MessageButtons };
    result: string;
  };
  'plugin:dialog|open': { args: { options?: OpenDialogOptions }; result: string | string[] | null };
  'plugin:dialog|save': { args: { options?: SaveDialogOptions }; result: string | null };
};

const { invoke } = commandsOf<DialogCommands>();

export interface DialogFilter {
  name: string;
  extensions: string[]; // without the dot
}

export interface OpenDialogOptions {
  title?: string;
  filters?: DialogFilter[];
  multiple?: boolean;
  directory?: boolean;
  recursive?: boolean; // a picked folder opens its subfolders to the file commands too
  defaultPath?: string;
  canCreateDirectories?: boolean;
}

export interface SaveDialogOptions {
  title?: string;
  filters?: DialogFilter[]; // the first one's first extension is added to a bare typed name
  defaultPath?: string;
  canCreateDirectories?: boolean;
}

export type MessageKind = 'info' | 'warning' | 'error';

export type MessageButtons =
  | 'Ok'
  | 'OkCancel'
  | 'YesNo'
  | 'YesNoCancel'
  | { OkCustom: string }
  | { OkCancelCustom: [string, string] }
  | { YesNoCancelCustom: [string, string, string] };

export interface MessageOptions {
  title?: string;
  kind?: MessageKind;
  buttons?: MessageButtons;
}

export interface AskOptions {
  title?: string;
  kind?: MessageKind;
  okLabel?: string;
  cancelLabel?: string;
}

// The picked path, or the picked paths with `multiple`; null when cancelled.
export function openDialog(
  options: OpenDialogOptions & { multiple: true },
): Promise<string[] | null>;
export function openDialog(
  options?: OpenDialogOptions & { multiple?: false },
): Promise<string | null>;
export function openDialog(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  return invoke('plugin:dialog|open', { options });
}

// The chosen path; null when cancelled.
export function saveDialog(options: SaveDialogOptions = {}): Promise<string | null> {
  return invoke('plugin:dialog|save', { options });
}

// The pressed button's answer ("Ok", "Cancel", "Yes", "No" or a custom label); "Cancel" when
// the box is dismissed with Esc or its close button.
export function message(text: string, options: MessageOptions = {}): Promise<string> {
  return invoke('plugin:dialog|message', { message: text, ...options });
}

// A Yes/No question: true only for Yes. With an ok or cancel label the buttons carry those
// texts (the other one defaulting to "Yes" or "No"), and true means the ok button was pressed.
export async function ask(text: string, options: AskOptions = {}): Promise<boolean> {
  const { title, kind, okLabel, cancelLabel } = options;
  if (okLabel === undefined && cancelLabel === undefined) {
    return (await message(text, { title, kind, buttons: 'YesNo' })) === 'Yes';
  }
  const ok = okLabel ?? 'Yes';
  const buttons: MessageButtons = { OkCancelCustom: [ok, cancelLabel ?? 'No'] };
  return (await message(text, { title, kind, buttons })) === ok;
}
