// What the main area shows when no page can be shown: the status code and the reason.
import { createContext } from 'preact';
import { useContext } from 'preact/hooks';

export interface RouteError {
  status: number;
  message: string;
}

export const NOT_FOUND: RouteError = { status: 404, message: 'Not Found' };

export const RouteErrorContext = createContext<RouteError>(NOT_FOUND);

export function ErrorPage() {
  const { status, message } = useContext(RouteErrorContext);
  return (
    <section class="error-page">
      <h1>{status}</h1>
      <p>{message}</p>
    </section>
  );
}
