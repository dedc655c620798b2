// The program's name down the left edge, letter by letter, each letter breathing in turn.
export function Wordmark() {
  return (
    <div class="wordmark-column" role="img" aria-label="QUOR">
      {['Q', 'U', 'O', 'R'].map((letter) => (
        <span key={letter} aria-hidden="true">
          {letter}
        </span>
      ))}
    </div>
  );
}
