// What the income/expense and transfer dialogs choose from: the loaded transactions, the merged
// category and store lists (the user's own names with those in use), the currencies and today.
// Adding a category or a store stores it at once unless the merged list holds that exact name.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import { getSetting, todayString } from '../lib/data';
import { listTransactions } from '../lib/ledger';
import { listBudgets } from '../lib/planning';
import { converterCurrencies } from '../lib/rates';
import {
  CUSTOM_CATEGORIES_KEY,
  CUSTOM_STORES_KEY,
  mergeCategories,
  parseStringList,
} from '../lib/referenceLists';
import type { Transaction } from '../lib/types';
import {
  type StoreChoice,
  addStore,
  addingName,
  removeStore,
  storeChoices,
  useListChanges,
} from './storeList';

export type { StoreChoice } from './storeList';

export interface EntryLists {
  today: string;
  transactions: Transaction[];
  categories: string[];
  customStores: string[];
  stores: StoreChoice[];
  currencies: string[];
}

const EMPTY: EntryLists = {
  today: '',
  transactions: [],
  categories: [],
  customStores: [],
  stores: [],
  currencies: [],
};

async function readLists(): Promise<EntryLists> {
  const [today, transactions, budgets, categoryText, storeText, currencies] = await Promise.all([
    todayString(),
    listTransactions(),
    listBudgets(),
    getSetting(CUSTOM_CATEGORIES_KEY),
    getSetting(CUSTOM_STORES_KEY),
    converterCurrencies(),
  ]);
  const [customCategories, customStores] = await Promise.all([
    parseStringList(categoryText),
    parseStringList(storeText),
  ]);
  const used = [...transactions.map((t) => t.category), ...budgets.map((b) => b.category)];
  const [categories, stores] = await Promise.all([
    mergeCategories(customCategories, used),
    storeChoices(
      customStores,
      transactions.map((t) => t.store).filter((s): s is string => !!s),
    ),
  ]);
  return { today, transactions, categories, customStores, stores, currencies };
}

export function useEntryLists() {
  const [lists, setLists] = useState(EMPTY);
  const generation = useRef(0);

  const reload = useCallback(async () => {
    const run = ++generation.current;
    try {
      const read = await readLists();
      if (run === generation.current) setLists(read);
    } catch (refusal) {
      console.error(String(refusal));
    }
  }, []);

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
