// The stores the item comparison's pickers offer: the user's own stores, read when the page
// opens, merged with the stores chosen on either side. Adding and removing go through the
// shared store-list handling of the entry dialogs.
import { useEffect, useState } from 'preact/hooks';
import {
  type StoreChoice,
  addStore,
  readCustomStores,
  removeStore,
  storeChoices,
  useListChanges,
} from '../../dialogs/transactions/storeList';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { useLatest } from '../../lib/useLatest';

export interface ComparisonStores {
  choices: StoreChoice[];
  // The store the typed name stands for (stored as the user's own when new); null when the
  // write failed.
  add: (text: string) => Promise<string | null>;
  remove: (name: string) => Promise<boolean>;
}

export function useComparisonStores(chosen: [string, string]): ComparisonStores {
  const [custom, setCustom] = useState<string[]>([]);

  async function reload() {
    try {
      setCustom(await readCustomStores());
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  useEffect(() => {
    reload();
  }, []);

  const change = useListChanges(reload);
  const choices = useLatest(() => storeChoices(custom, chosen), [custom, ...chosen]) ?? [];
  return {
    choices,
    add: (text) => addStore(text, choices, change),
    remove: (name) => removeStore(name, change),
  };
}
