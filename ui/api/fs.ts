// The host's file commands. Paths are absolute; outside the application-data folder only what
// the user picked in a dialog is reachable, and a path with ".." is always refused.
import { commandsOf } from '../lib/bridge';

// The file-writing commands take their bytes as the body, sent with invokeRaw, never invoke.
type RawBody = { readonly sentWithInvokeRaw: never };
type PathArgs<Options = Record<string, unknown>> = { path: string; options?: Options };

export type FsCommands = {
  'plugin:fs|exists': { args: PathArgs; result: boolean };
  'plugin:fs|mkdir': { args: PathArgs<{ recursive?: boolean }>; result: null };
  'plugin:fs|stat': { args: PathArgs; result: FileStat };
  'plugin:fs|read_file': { args: PathArgs; result: Uint8Array };
  'plugin:fs|read_text_file': { args: PathArgs; result: Uint8Array };
  'plugin:fs|write_file': { args: RawBody; result: null };
  'plugin:fs|write_text_file': { args: RawBody; result: null };
  'plugin:fs|remove': { args: PathArgs<{ recursive?: boolean }>; result: null };
};

const { invoke, invokeRaw } = commandsOf<FsCommands>();

export interface FileStat {
  isFile: boolean;
  isDirectory: boolean;
  isSymlink: boolean;
  size: number;
  mtime: number | null;
  atime: number | null;
  birthtime: number | null;
  readonly: boolean;
  fileAttributes: number | null;
  dev: number | null;
  ino: number | null;
  mode: number | null;
  nlink: number | null;
  uid: number | null;
  gid: number | null;
  rdev: number | null;
  blksize: number | null;
  blocks: number | null;
}

export interface WriteFileOptions {
  append?: boolean;
  create?: boolean;
  createNew?: boolean;
}

export function exists(path: string): Promise<boolean> {
  return invoke('plugin:fs|exists', { path });
}

export function mkdir(path: string, options: { recursive?: boolean } = {}): Promise<void> {
  return invoke('plugin:fs|mkdir', { path, options }).then(() => undefined);
}

export function stat(path: string): Promise<FileStat> {
  return invoke('plugin:fs|stat', { path });
}

export function remove(path: string, options: { recursive?: boolean } = {}): Promise<void> {
  return invoke('plugin:fs|remove', { path, options }).then(() => undefined);
}

export function readFile(path: string): Promise<Uint8Array> {
  return invoke('plugin:fs|read_file', { path });
}

// The file as UTF-8 text: a leading byte-order mark dropped, invalid bytes shown as U+FFFD.
export async function readTextFile(path: string): Promise<string> {
  return new TextDecoder('utf-8').decode(await invoke('plugin:fs|read_text_file', { path }));
}

function writeHeaders(path: string, options?: WriteFileOptions): Record<string, string> {
  const headers: Record<string, string> = { path: encodeURIComponent(path) };
  if (options) headers.options = JSON.stringify(options);
  return headers;
}

// Creates or replaces the file; a failed write leaves the old file as it was.
export async function writeFile(path: string, bytes: Uint8Array, options?: WriteFileOptions) {
  await invokeRaw('plugin:fs|write_file', bytes, writeHeaders(path, options));
}

export async function writeTextFile(path: string, text: string, options?: WriteFileOptions) {
  const bytes = new TextEncoder().encode(text);
  await invokeRaw('plugin:fs|write_text_file', bytes, writeHeaders(path, options));
}
