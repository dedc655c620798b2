// The program's name down the left edge, letter by letter, each letter breathing in turn while
// the window is in use; the breath rests while the window is unfocused or hidden.
import { useWindowActive } from './useWindowActive';

export function Wordmark() {
  const active = useWindowActive();
  return (
    <div
      class={active ? 'wordmark-column' : 'wordmark-column is-resting'}
      role="img"
      aria-label="QUOR"
    >
      {['Q', 'U', 'O', 'R'].map((letter) => (
        <span key={letter} aria-hidden="true">
          {letter}
        </span>
      ))}
    </div>
  );
}
