import { useEffect, useState } from 'preact/hooks';
import { invoke } from '../../lib/bridge';

export function HomePage() {
  const [version, setVersion] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    invoke('plugin:app|version').then(setVersion, (refusal) => setError(String(refusal)));
  }, []);

  return (
    <main class="home">
      <h1 class="wordmark">QUOR</h1>
      {version && <p class="version" data-testid="version">Version {version}</p>}
      {error && <p class="error" role="alert">{error}</p>}
    </main>
  );
}
