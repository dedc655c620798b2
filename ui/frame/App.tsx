import { usePath } from '../lib/router';
import { HomePage } from '../routes/home/HomePage';

export function App() {
  const path = usePath();
  switch (path) {
    default:
      return <HomePage />;
  }
}
