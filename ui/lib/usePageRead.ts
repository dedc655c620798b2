// A page's one read with the home currency. The value is null until the first answer; when
// reads overlap only the newest applies. A failed first read sets `failure` ("Failed to load
// <what>: <message>") for the page to show in place of its loading text; a failed later read
// keeps what is shown and says so in an error toast. `reload` settles once its answer is shown
// (or has failed), so an action can stay disabled until the list it changed is the new one.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import { currencyCode } from './data';
import { loadFailureText } from './refusal';
import { showToast } from './toast';

export interface PageRead<T> {
  currency: string;
  value: T | null;
  failure: string | null;
  reload: () => Promise<void>;
}

export function usePageRead<T>(read: () => Promise<T>, what: string): PageRead<T> {
  const [state, setState] = useState({
    currency: 'ZAR',
    value: null as T | null,
    failure: null as string | null,
  });
  const generation = useRef(0);
  const shown = useRef(false);

  const reload = useCallback(async () => {
    const run = ++generation.current;
    try {
      const [currency, value] = await Promise.all([currencyCode(), read()]);
      if (run !== generation.current) return;
      shown.current = true;
      setState({ currency, value, failure: null });
    } catch (reason) {
      if (run !== generation.current) return;
      const failure = loadFailureText(what, reason);
      if (shown.current) showToast(failure, 'error');
      else setState((before) => ({ ...before, failure }));
    }
  }, []);

  useEffect(() => {
    reload();
  }, [reload]);

  return { ...state, reload };
}
