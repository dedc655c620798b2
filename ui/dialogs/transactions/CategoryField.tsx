// The category select of the income/expense form with its "+" that adds a category inline.
// Choosing, adding or editing makes the category the user's own: the guess no longer moves it.
import { useState } from 'preact/hooks';
import { Icon } from '../../components/icons';
import { NewCategoryInput } from '../form/NewCategoryInput';
import type { FormUpdate } from './formUpdate';
import type { TransactionForm } from './transactionForm';
import type { EntryListsState } from './useEntryLists';

const NEW_CATEGORY_LOOK = { row: 'inline-add', field: 'dash-field', button: 'dash-secondary' };

export function CategoryField(props: {
  form: TransactionForm;
  update: FormUpdate;
  lists: EntryListsState;
}) {
  const { form, update } = props;
  const [adding, setAdding] = useState(false);

  async function add(text: string) {
    const category = await props.lists.addCategory(text);
    update({ category, categoryChosen: true });
    setAdding(false);
  }

  if (adding)
    return <NewCategoryInput look={NEW_CATEGORY_LOOK} onAdd={add} onCancel={() => setAdding(false)} />;
  const guessed = !form.categoryChosen && form.category !== 'Other';
  const choices = props.lists.lists.categories.includes(form.category)
    ? props.lists.lists.categories
    : [form.category, ...props.lists.lists.categories];
  return (
    <div class="inline-add">
      <select
        class="dash-field"
        aria-label="Category"
        title={guessed ? "Guessed from the description - change it if that's wrong" : 'Category'}
        value={form.category}
        onChange={(e) => update({ category: e.currentTarget.value, categoryChosen: true })}
      >
        {choices.map((category) => (
          <option key={category} value={category}>
            {category}
          </option>
        ))}
      </select>
      <button
        type="button"
        class="icon-button small"
        title="Add new category"
        aria-label="Add new category"
        onClick={() => setAdding(true)}
      >
        <Icon name="plus" size={16} />
      </button>
    </div>
  );
}
