// The user's own card types, purposes and saved colours, read once when the dashboard mounts.
// Each change is stored by the core, which answers the list as stored; a failed change is
// reported and leaves the lists as they were.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import {
  addCustomAccountPurpose,
  addCustomAccountType,
  readCustomCardLists,
  removeCustomAccountColor,
  removeCustomAccountPurpose,
  removeCustomAccountType,
  saveCustomAccountColor,
} from '../../api/cardEditing';
import { couldNotSave } from '../../lib/saving';
import { serialQueue } from '../../lib/serialQueue';
import { showToast } from '../../lib/toast';
import type { CustomCardLists } from '../../api/cardEditing';

const NONE: CustomCardLists = {
  accountTypes: { custom: [], merged: [] },
  purposes: { custom: [], merged: [] },
  colors: [],
};

export interface CardListEvents {
  // After a purpose left the list and the cards that had it lost it.
  onPurposeRemoved: (clearedCardIds: number[]) => void;
}

// The answer of a change, or undefined once its refusal has been reported.
async function stored<T>(change: Promise<T>): Promise<T | undefined> {
  try {
    return await change;
  } catch (refusal) {
    couldNotSave(refusal);
    return undefined;
  }
}

export function useCardLists(events: CardListEvents) {
  const [lists, setLists] = useState(NONE);
  // A change answered before the first read must not be overwritten by that read's older lists.
  const answered = useRef(false);
  const queue = useMemo(serialQueue, []);

  useEffect(() => {
    readCustomCardLists().then(
      (read) => answered.current || setLists(read),
      (refusal) => console.error(String(refusal)),
    );
  }, []);

  // Applies a changed list; answers whether the change was stored.
  async function apply(change: () => Promise<Partial<CustomCardLists>>): Promise<boolean> {
    const changed = await stored(queue(change));
    if (changed) {
      answered.current = true;
      setLists((before) => ({ ...before, ...changed }));
    }
    return changed !== undefined;
  }

  return {
    lists,
    addType: (name: string) =>
      apply(() => addCustomAccountType(name).then((accountTypes) => ({ accountTypes }))),
    removeType: async (name: string) => {
      const removed = await apply(() =>
        removeCustomAccountType(name).then((accountTypes) => ({ accountTypes })),
      );
      if (removed) showToast('Account type removed');
    },
    addPurpose: (name: string) =>
      apply(() => addCustomAccountPurpose(name).then((purposes) => ({ purposes }))),
    removePurpose: async (name: string) => {
      const removal = await stored(queue(() => removeCustomAccountPurpose(name)));
      if (!removal) return;
      const { clearedCardIds, ...purposes } = removal;
      answered.current = true;
      setLists((before) => ({ ...before, purposes }));
      events.onPurposeRemoved(clearedCardIds);
      showToast('Purpose removed');
    },
    saveColor: (color: string) =>
      apply(() => saveCustomAccountColor(color).then((colors) => ({ colors }))),
    removeColor: (color: string) =>
      apply(() => removeCustomAccountColor(color).then((colors) => ({ colors }))),
  };
}

export type CardListsState = ReturnType<typeof useCardLists>;
