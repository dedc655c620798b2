// The register's loaded lists: every load replaces them as a whole, and when loads overlap
// only the newest applies its result. The cards are read without their balances, which the
// register never shows: a balance that cannot be summed must not keep the user from the rows
// that need correcting. A first load that fails leaves the failure to show in
// place of the lists; a later one keeps the lists shown.
import { useRef, useState } from 'preact/hooks';
import { attachmentMarks } from '../../lib/attachments';
import { currencyCode, getSetting } from '../../lib/data';
import { listAccounts, listTransactions } from '../../lib/ledger';
import { listRecurring } from '../../lib/recurring';
import {
  CUSTOM_CATEGORIES_KEY,
  CUSTOM_STORES_KEY,
  parseStringList,
  titleCase,
} from '../../lib/referenceLists';
import { loadFailureText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { Account, RecurringTransaction, Transaction } from '../../lib/types';

export interface Register {
  currency: string;
  rows: Transaction[];
  cards: Account[];
  customCategories: string[];
  customStores: string[];
  recurring: RecurringTransaction[];
  marks: Set<number>;
  // Display names through the core's title case, for categories, stores and card names.
  titles: Map<string, string>;
}

const EMPTY: Register = {
  currency: 'ZAR',
  rows: [],
  cards: [],
  customCategories: [],
  customStores: [],
  recurring: [],
  marks: new Set(),
  titles: new Map(),
};

async function titlesOf(rows: Transaction[], cards: Account[]) {
  const names = new Set<string>();
  for (const row of rows) {
    if (row.category !== null) names.add(row.category);
    if (row.store) names.add(row.store);
  }
  for (const card of cards) names.add(card.name);
  const list = [...names];
  const titled = await Promise.all(list.map((name) => titleCase(name)));
  return new Map(list.map((name, i) => [name, titled[i]]));
}


export function useRegister() {
  const [register, setRegister] = useState<Register>(EMPTY);
  const [loading, setLoading] = useState(true);
  const [failure, setFailure] = useState<string | null>(null);
  const loaded = useRef(false);
  const latest = useRef(0);

  async function load() {
    const mine = ++latest.current;
    try {
      const [currency, rows, cards, categoriesText, storesText, recurring] = await Promise.all([
        currencyCode(),
        listTransactions(),
        listAccounts(),
        getSetting(CUSTOM_CATEGORIES_KEY),
        getSetting(CUSTOM_STORES_KEY),
        listRecurring(),
      ]);
      const [customCategories, customStores, titles] = await Promise.all([
        parseStringList(categoriesText),
        parseStringList(storesText),
        titlesOf(rows, cards),
      ]);
      if (mine !== latest.current) return;
      const marks = await attachmentMarks().catch(() => [] as number[]);
      if (mine !== latest.current) return;
      loaded.current = true;
      setFailure(null);
      setRegister({
        currency,
        rows,
        cards,
        customCategories,
        customStores,
        recurring,
        marks: new Set(marks),
        titles,
      });
      setLoading(false);
    } catch (error) {
      if (mine !== latest.current) return;
      const text = loadFailureText('transactions', error);
      setLoading(false);
      if (!loaded.current) setFailure(text);
      showToast(text, 'error');
    }
  }

  // After the editor changed a custom list: only the lists are read again, since a full load
  // would start paging over and take an editor beyond the first page away with its fields.
  async function reloadLists() {
    try {
      const [customCategories, customStores] = await Promise.all([
        getSetting(CUSTOM_CATEGORIES_KEY).then(parseStringList),
        getSetting(CUSTOM_STORES_KEY).then(parseStringList),
      ]);
      setRegister((held) => ({ ...held, customCategories, customStores }));
    } catch (error) {
      showToast(loadFailureText('transactions', error), 'error');
    }
  }

  return { register, loading, failure, load, reloadLists };
}
