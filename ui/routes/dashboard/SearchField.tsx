// The dashboard's search field. Its text lives here, so typing renders only the field; the text
// goes to the page once typing rests (a clear at once), and the page has the core filter Recent
// and Budgets by it. Hiding the field keeps its text.
import { useEffect, useRef, useState } from 'preact/hooks';
import { Icon } from '../../components/icons';

// A read per key searched the whole ledger for every prefix typed ("u", "ub", "ube"), each up to
// a few hundred milliseconds at a million rows, and the last key's rows came after all of them.
// Keys typed at a steady pace come about 120 ms apart, so a longer pause means the word is done.
const TYPING_REST_MS = 200;

export function SearchField(props: { shown: boolean; onSearch: (text: string) => void }) {
  const [text, setText] = useState('');
  const resting = useRef(0);
  useEffect(() => () => window.clearTimeout(resting.current), []);
  function change(next: string, rest: number) {
    setText(next);
    window.clearTimeout(resting.current);
    resting.current = window.setTimeout(() => props.onSearch(next), rest);
  }
  if (!props.shown) return null;
  return (
    <div class="tab-search-field">
      <Icon name="search" size={14} />
      <input
        type="text"
        placeholder="Search transactions..."
        aria-label="Search transactions"
        value={text}
        onInput={(event) => change(event.currentTarget.value, TYPING_REST_MS)}
      />
      {text !== '' && (
        <button
          type="button"
          class="icon-button small"
          title="Clear search"
          aria-label="Clear search"
          onClick={() => change('', 0)}
        >
          <Icon name="close" size={12} />
        </button>
      )}
    </div>
  );
}
