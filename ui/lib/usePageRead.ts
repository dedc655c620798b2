// A page's read of its figures, made on mount and again on every reload, each with an argument
// (a filter) that later reloads keep. Only the newest read is shown; a failure says so in a
// toast, and while nothing is shown yet the page shows `failure` in its place. `reload` settles
// once its answer is shown (or has failed), so an action can stay disabled until the list it
// changed is the new one. A write refused because the store moved on reads again (storeMoved.ts).
import { useEffect, useRef, useState } from 'preact/hooks';
import { loadFailureText } from './refusal';
import { useReloadWhenStoreMoved } from './storeMoved';
import { showToast } from './toast';

export interface PageRead<T, A> {
  loaded: T | null;
  failure: string | null;
  reload: (argument?: A) => Promise<void>;
}

// `what` names the figures in the failure's words: "Failed to load <what>: <refusal>".
export function usePageRead<T, A>(
  read: (argument: A) => Promise<T>,
  initial: A,
  what: string,
): PageRead<T, A> {
  const [loaded, setLoaded] = useState<T | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const latest = useRef(0);
  const argument = useRef(initial);

  async function reload(next: A = argument.current) {
    argument.current = next;
    const question = ++latest.current;
    try {
      const answer = await read(next);
      if (question === latest.current) setLoaded(answer);
    } catch (refusal) {
      if (question !== latest.current) return;
      const message = loadFailureText(what, refusal);
      setFailure(message);
      showToast(message, 'error');
    }
  }

  useEffect(() => {
    reload();
  }, []);
  useReloadWhenStoreMoved(() => reload());
  return { loaded, failure, reload };
}
