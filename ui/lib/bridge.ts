// The one way pages reach the host: POST /ipc/<command> on the page's own origin, with the
// arguments as JSON. A refusal rejects with the host's plain text, never an Error object.
// Each domain's file declares its commands' arguments and answers and calls them through
// commandsOf, so the bridge knows no domain.

import { isStaleRefusal, storeMoved } from './storeMoved';

const TOKEN_KEY = 'quor.token';

// The loopback mode hands out its token in the address the pages were opened with; the
// router drops the query on navigation, so the token is kept for the tab's session.
function sessionToken(): string | null {
  const fromAddress = new URLSearchParams(window.location.search).get('token');
  if (fromAddress) {
    sessionStorage.setItem(TOKEN_KEY, fromAddress);
    return fromAddress;
  }
  return sessionStorage.getItem(TOKEN_KEY);
}

const token = sessionToken();

// Calls still unanswered after this long are told to the listeners, so that the frame can say
// what the page waits for; a page's own reads answer well within it.
const SLOW_CALL_MS = 500;
const slowCalls = new Map<number, string>();
const slowListeners = new Set<(commands: readonly string[]) => void>();
let callCount = 0;

function tellSlowCalls() {
  const commands = [...slowCalls.values()];
  for (const listener of slowListeners) listener(commands);
}

// Calls `listener` with the names of the calls that have waited longer than SLOW_CALL_MS, each
// time that list changes; returns the function that stops it.
export function onSlowCalls(listener: (commands: readonly string[]) => void): () => void {
  slowListeners.add(listener);
  return () => {
    slowListeners.delete(listener);
  };
}

async function post(command: string, body: BodyInit, headers: Record<string, string>) {
  const call = ++callCount;
  const timer = setTimeout(() => {
    slowCalls.set(call, command);
    tellSlowCalls();
  }, SLOW_CALL_MS);
  try {
    return await answer(command, body, headers);
  } finally {
    clearTimeout(timer);
    if (slowCalls.delete(call)) tellSlowCalls();
  }
}

async function answer(command: string, body: BodyInit, headers: Record<string, string>) {
  const all: Record<string, string> = { ...headers };
  if (token) all['X-Quor-Token'] = token;
  let response: Response;
  try {
    response = await fetch(`/ipc/${encodeURIComponent(command)}`, {
      method: 'POST',
      body,
      headers: all,
    });
  } catch (err) {
    throw `The program did not answer: ${String(err)}`;
  }
  if (!response.ok) {
    const refusal = await response.text();
    if (isStaleRefusal(refusal)) storeMoved();
    throw refusal;
  }
  const type = response.headers.get('Content-Type') ?? '';
  if (type.startsWith('application/json')) return response.json();
  return new Uint8Array(await response.arrayBuffer());
}

// A part of the command map: each command's arguments and answer.
export type CommandMap<M> = { [K in keyof M]: { args: unknown; result: unknown } };

// The calls of the commands in `M`: `invoke` sends the arguments as JSON; the file-writing
// commands take the bytes as the body and their arguments as headers (`invokeRaw`).
export function commandsOf<M extends CommandMap<M>>() {
  function invoke<K extends keyof M & string>(
    command: K,
    ...args: M[K]['args'] extends Record<string, never>
      ? [args?: M[K]['args']]
      : [args: M[K]['args']]
  ): Promise<M[K]['result']> {
    return post(command, JSON.stringify(args[0] ?? {}), {
      'Content-Type': 'application/json',
    }) as Promise<M[K]['result']>;
  }
  function invokeRaw(
    command: keyof M & string,
    bytes: Uint8Array,
    headers: Record<string, string>,
  ): Promise<unknown> {
    return post(command, bytes as BodyInit, {
      'Content-Type': 'application/octet-stream',
      ...headers,
    });
  }
  return { invoke, invokeRaw };
}

// Messages go to a native box instead of the page's own alert; the caller does not wait.
// The bridge sends it itself (the dialog's own file sits above the bridge), as a plain message.
window.alert = (message?: unknown) => {
  post('plugin:dialog|message', JSON.stringify({ message: String(message ?? '') }), {
    'Content-Type': 'application/json',
  }).catch((refusal) => console.error(refusal));
};
