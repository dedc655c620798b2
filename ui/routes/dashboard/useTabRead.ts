// What a dashboard tab reads each time it opens, with the home currency: loading until the
// answer comes. A failure shows the error toast `<failure><message>` and leaves no value, even
// when the user has left the tab meanwhile, so nothing fails silently.
import { useEffect, useState } from 'preact/hooks';
import { currencyCode } from '../../api/settings';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';

export interface TabRead<T> {
  loading: boolean;
  currency: string;
  value: T | null;
}

export function useTabRead<T>(read: () => Promise<T>, failure: string): TabRead<T> {
  const [state, setState] = useState<TabRead<T>>({ loading: true, currency: 'ZAR', value: null });
  useEffect(() => {
    let open = true;
    Promise.all([currencyCode(), read()]).then(
      ([currency, value]) => open && setState({ loading: false, currency, value }),
      (reason) => {
        showToast(failure + refusalText(reason), 'error');
        if (open) setState((before) => ({ ...before, loading: false }));
      },
    );
    return () => {
      open = false;
    };
  }, []);
  return state;
}
