// What the income/expense and transfer dialogs, and the register's editor, choose from: the
// merged category and store lists (the user's own names with those in use, from the core), the
// currencies and today. Adding a category or a store stores it at once unless the merged list
// holds that exact name.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import { todayString } from '../../api/settings';
import { converterCurrencies } from '../../api/rates';
import { CUSTOM_CATEGORIES_KEY, entryLists } from '../../api/referenceLists';
import { type StoreChoice, addStore, addingName, removeStore, useListChanges } from './storeList';

export type { StoreChoice } from './storeList';

export interface EntryLists {
  today: string;
  categories: string[];
  customStores: string[];
  stores: StoreChoice[];
  currencies: string[];
}

const EMPTY: EntryLists = {
  today: '',
  categories: [],
  customStores: [],
  stores: [],
  currencies: [],
};

async function readLists(withBudgetCategories: boolean): Promise<EntryLists> {
  const [today, lists, currencies] = await Promise.all([
    todayString(),
    entryLists(withBudgetCategories),
    converterCurrencies(),
  ]);
  const stores = lists.stores.map(({ name, known }) => ({
    value: name,
    label: known ? name : `${name} (removed)`,
  }));
  const { categories, customStores } = lists;
  return { today, categories, customStores, stores, currencies };
}

// The dashboard's dialogs offer the categories of budgets too; the register's editor does not.
export function useEntryLists(withBudgetCategories = true) {
  const [lists, setLists] = useState(EMPTY);
  const generation = useRef(0);

  const reload = useCallback(async () => {
    const run = ++generation.current;
    try {
      const read = await readLists(withBudgetCategories);
      if (run === generation.current) setLists(read);
    } catch (refusal) {
      console.error(String(refusal));
    }
  }, [withBudgetCategories]);

  useEffect(() => {
    reload();
  }, [reload]);

  const changeList = useListChanges(reload);

  return {
    lists,
    reload,
    // The name the category field takes: the trimmed text, stored when it is new.
    addCategory: async (text: string): Promise<string> => {
      const name = text.trim();
      if (!lists.categories.includes(name))
        await changeList(CUSTOM_CATEGORIES_KEY, addingName(name));
      return name;
    },
    addStore: async (text: string): Promise<void> => {
      await addStore(text, lists.stores, changeList);
    },
    removeStore: (name: string): Promise<boolean> => removeStore(name, changeList),
  };
}

export type EntryListsState = ReturnType<typeof useEntryLists>;
