// The dashboard's search field. Its text lives here, so typing renders only the field; each
// change goes to the page, which has the core filter Recent and Budgets by it. Hiding the field
// keeps its text.
import { useState } from 'preact/hooks';
import { Icon } from '../../components/icons';

export function SearchField(props: { shown: boolean; onSearch: (text: string) => void }) {
  const [text, setText] = useState('');
  function change(next: string) {
    setText(next);
    props.onSearch(next);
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
        onInput={(event) => change(event.currentTarget.value)}
      />
      {text !== '' && (
        <button
          type="button"
          class="icon-button small"
          title="Clear search"
          aria-label="Clear search"
          onClick={() => change('')}
        >
          <Icon name="close" size={12} />
        </button>
      )}
    </div>
  );
}
