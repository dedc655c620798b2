// The row that replaces a category select while a new category is typed: the name field (focused
// when it appears), "Add" (or the Enter key) and "Cancel". A blank name adds nothing.
import { useState } from 'preact/hooks';
import { useFocusOnOpen } from '../../components/useFocusOnOpen';
import { useWriteGuard } from '../../lib/saving';
import { enterDoes } from '../../components/enterSubmits';

// The classes of the row, its field and its two buttons, as the form around it draws them.
export interface NewCategoryLook {
  row: string;
  field: string;
  button: string;
}

export function NewCategoryInput(props: {
  look: NewCategoryLook;
  // The "Add" button waits for the answer it gives.
  onAdd: (name: string) => Promise<unknown> | void;
  onCancel: () => void;
}) {
  const [text, setText] = useState('');
  const field = useFocusOnOpen<HTMLInputElement>();
  const adding = useWriteGuard();
  const add = () =>
    adding.run(async () => {
      if (text.trim() !== '') await props.onAdd(text);
    });
  return (
    <div class={props.look.row}>
      <input
        ref={field}
        class={props.look.field}
        placeholder="New category name"
        aria-label="New category name"
        value={text}
        onInput={(e) => setText(e.currentTarget.value)}
        onKeyDown={enterDoes(add)}
      />
      <button type="button" class={props.look.button} disabled={adding.busy} onClick={add}>
        Add
      </button>
      <button type="button" class={props.look.button} onClick={props.onCancel}>
        Cancel
      </button>
    </div>
  );
}
