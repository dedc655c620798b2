// The row that replaces a category select while a new category is typed: the name field (focused
// when it appears), "Add" (or the Enter key) and "Cancel". A blank name adds nothing.
import { useState } from 'preact/hooks';
import { useFocusOnOpen } from '../components/useFocusOnOpen';

export function NewCategoryInput(props: {
  // The row's own class beside the field's.
  class: string;
  onAdd: (name: string) => void;
  onCancel: () => void;
}) {
  const [text, setText] = useState('');
  const field = useFocusOnOpen<HTMLInputElement>();
  const add = () => {
    if (text.trim() !== '') props.onAdd(text);
  };
  return (
    <div class={props.class}>
      <input
        ref={field}
        class="dash-field"
        placeholder="New category name"
        aria-label="New category name"
        value={text}
        onInput={(e) => setText(e.currentTarget.value)}
        onKeyDown={(e) => {
          if (e.key !== 'Enter') return;
          e.preventDefault();
          add();
        }}
      />
      <button type="button" class="dash-secondary" onClick={add}>
        Add
      </button>
      <button type="button" class="dash-secondary" onClick={props.onCancel}>
        Cancel
      </button>
    </div>
  );
}
