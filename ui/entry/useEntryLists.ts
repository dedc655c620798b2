// What the income/expense and transfer dialogs, and the register's editor, choose from: the
// merged category and store lists (the user's own names with those in use, from the core), the
// currencies and today. Adding a category or a store stores it at once unless the merged list
// holds that exact name.
import { useCallback, useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { getSetting, setSetting, todayString } from '../lib/data';
import { converterCurrencies } from '../lib/rates';
import {
  CUSTOM_CATEGORIES_KEY,
  CUSTOM_STORES_KEY,
  entryLists,
  parseStringList,
  titleCase,
} from '../lib/referenceLists';
import { couldNotSave } from '../lib/saving';
import { serialQueue } from '../lib/serialQueue';

export interface StoreChoice {
  value: string;
  label: string;
}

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

const adding = (name: string) => (stored: string[]) =>
  stored.includes(name) ? stored : [...stored, name];

// The dashboard's dialogs offer the categories of budgets too; the register's editor does not.
export function useEntryLists(withBudgetCategories = true) {
  const [lists, setLists] = useState(EMPTY);
  const generation = useRef(0);
  const queue = useMemo(serialQueue, []);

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

  // Stores one list as `change` makes it from the list as stored now, one change at a time, so
  // a quick second change never starts from a list without the first; answers whether it was
  // stored.
  async function changeList(key: string, change: (stored: string[]) => string[]) {
    try {
      await queue(async () => {
        const stored = await parseStringList(await getSetting(key));
        await setSetting(key, JSON.stringify(change(stored)));
      });
    } catch (refusal) {
      couldNotSave(refusal);
      return false;
    }
    await reload();
    return true;
  }

  return {
    lists,
    reload,
    // The name the category field takes: the trimmed text, stored when it is new.
    addCategory: async (text: string): Promise<string> => {
      const name = text.trim();
      if (!lists.categories.includes(name)) await changeList(CUSTOM_CATEGORIES_KEY, adding(name));
      return name;
    },
    addStore: async (text: string): Promise<void> => {
      const name = await titleCase(text);
      if (lists.stores.some((store) => store.value === name)) return;
      await changeList(CUSTOM_STORES_KEY, adding(name));
    },
    removeStore: (name: string): Promise<boolean> =>
      changeList(CUSTOM_STORES_KEY, (stored) => stored.filter((store) => store !== name)),
  };
}

export type EntryListsState = ReturnType<typeof useEntryLists>;
