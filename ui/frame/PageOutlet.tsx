// The main area's content: the page of the current path once its module has loaded (the
// previous page stays until then), or the error page.
import type { ComponentType } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { refusalText } from '../lib/refusal';
import { ErrorPage, NOT_FOUND, RouteErrorContext, type RouteError } from './ErrorPage';
import { findPage } from './routes';

type Shown = { page: ComponentType } | { error: RouteError } | null;

function failure(reason: unknown): RouteError {
  const message = refusalText(reason);
  return { status: 500, message };
}

export function PageOutlet(props: { path: string }) {
  const [shown, setShown] = useState<Shown>(null);

  useEffect(() => {
    const load = findPage(props.path);
    if (!load) {
      setShown({ error: NOT_FOUND });
      return;
    }
    let current = true;
    load().then(
      (page) => current && setShown({ page }),
      (reason) => current && setShown({ error: failure(reason) }),
    );
    return () => {
      current = false;
    };
  }, [props.path]);

  if (shown === null) return null;
  if ('error' in shown) {
    return (
      <RouteErrorContext.Provider value={shown.error}>
        <ErrorPage />
      </RouteErrorContext.Provider>
    );
  }
  const Page = shown.page;
  return <Page />;
}
