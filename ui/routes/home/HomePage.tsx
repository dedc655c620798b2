import { useEffect, useState } from 'preact/hooks';
import { invoke } from '../../lib/bridge';
import './home.css';

export function HomePage() {
  const [version, setVersion] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    invoke('plugin:app|version').then(setVersion, (refusal) => setError(String(refusal)));
  }, []);

  return (
    <section class="home">
      <h1 class="display-heading">QUOR</h1>
      {version && <p class="version" data-testid="version">Version {version}</p>}
      {error && <p class="error" role="alert">{error}</p>}
    </section>
  );
}
