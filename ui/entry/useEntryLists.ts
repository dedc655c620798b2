// What the income/expense and transfer dialogs choose from: the loaded transactions, the merged
// category and store lists (the user's own names with those in use), the currencies and today.
// Adding a category or a store stores it at once unless the merged list holds that exact name.
import { useCallback, useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { getSetting, setSetting, todayString } from '../lib/data';
import { listTransactions } from '../lib/ledger';
import { listBudgets } from '../lib/planning';
import { converterCurrencies } from '../lib/rates';
import {
  CUSTOM_CATEGORIES_KEY,
  CUSTOM_STORES_KEY,
  isKnownStore,
  mergeCategories,
  mergeStores,
  parseStringList,
  titleCase,
} from '../lib/referenceLists';
import { couldNotSave } from '../lib/saving';
import { serialQueue } from '../lib/serialQueue';
import type { Transaction } from '../lib/types';

export interface StoreChoice {
  value: string;
  label: string;
}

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
  const [categories, merged] = await Promise.all([
    mergeCategories(customCategories, used),
    mergeStores(
      customStores,
      transactions.map((t) => t.store).filter((s): s is string => !!s),
    ),
  ]);
  const known = await Promise.all(merged.map((store) => isKnownStore(store, customStores)));
  const stores = merged.map((store, i) => ({
    value: store,
    label: known[i] ? store : `${store} (removed)`,
  }));
  return { today, transactions, categories, customStores, stores, currencies };
}

const adding = (name: string) => (stored: string[]) =>
  stored.includes(name) ? stored : [...stored, name];

export function useEntryLists() {
  const [lists, setLists] = useState(EMPTY);
  const generation = useRef(0);
  const queue = useMemo(serialQueue, []);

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
