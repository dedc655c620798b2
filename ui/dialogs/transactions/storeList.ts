// The store list the store pickers offer, and the changes to the user's own stores, shared by
// the entry dialogs and the tools page. The rules (merging, title case, what is still known)
// are the core's; this holds how the pickers use them.
import { useMemo } from 'preact/hooks';
import { getSetting, setSetting } from '../../api/settings';
import { CUSTOM_STORES_KEY, knownStores, parseStringList, titleCase } from '../../api/referenceLists';
import { couldNotSave } from '../../lib/saving';
import { serialQueue } from '../../lib/serialQueue';

export interface StoreChoice {
  value: string;
  label: string;
}

// Stores one setting's list as `change` makes it from the list as stored; answers whether it
// was stored (a failure is reported as "Couldn't save: ...").
export type ListChange = (
  key: string,
  change: (stored: string[]) => string[],
) => Promise<boolean>;

// The built-in stores, the user's own and those in use; a name that is neither built in nor
// the user's own is labelled "<name> (removed)".
export async function storeChoices(
  customStores: string[],
  inUse: (string | null)[],
): Promise<StoreChoice[]> {
  const stores = await knownStores(customStores, inUse);
  return stores.map(({ name, known }) => ({
    value: name,
    label: known ? name : `${name} (removed)`,
  }));
}

export async function readCustomStores(): Promise<string[]> {
  return parseStringList(await getSetting(CUSTOM_STORES_KEY));
}

// List changes made one at a time, so a quick second change never starts from a list without
// the first; `after` runs once a change is stored.
export function useListChanges(after: () => Promise<void>): ListChange {
  const queue = useMemo(serialQueue, []);
  return async (key, change) => {
    try {
      await queue(async () => {
        const stored = await parseStringList(await getSetting(key));
        await setSetting(key, JSON.stringify(change(stored)));
      });
    } catch (refusal) {
      couldNotSave(refusal);
      return false;
    }
    await after();
    return true;
  };
}

export const addingName = (name: string) => (stored: string[]) =>
  stored.includes(name) ? stored : [...stored, name];

// The store a typed name stands for, in title case; it becomes one of the user's own stores
// unless the pickers already offer it with exactly that spelling. Null when the write failed.
export async function addStore(
  text: string,
  offered: StoreChoice[],
  change: ListChange,
): Promise<string | null> {
  const name = await titleCase(text);
  if (name === '' || offered.some((store) => store.value === name)) return name;
  return (await change(CUSTOM_STORES_KEY, addingName(name))) ? name : null;
}

export function removeStore(name: string, change: ListChange): Promise<boolean> {
  return change(CUSTOM_STORES_KEY, (stored) => stored.filter((store) => store !== name));
}
