// What a settings card remembers while it is closed: closing a card's modal unmounts the card,
// and the next opening starts from where the user left it (a PIN form half filled, an export
// still running). The page owns the memory and never renders from it, so a keystroke re-renders
// only the card that uses the value.
import { useEffect, useState } from 'preact/hooks';

export class CardMemory {
  private readonly values = new Map<string, unknown>();
  private readonly listeners = new Map<string, Set<() => void>>();

  get<T>(key: string, initial: T): T {
    return this.values.has(key) ? (this.values.get(key) as T) : initial;
  }

  set(key: string, value: unknown): void {
    this.values.set(key, value);
    this.listeners.get(key)?.forEach((listener) => listener());
  }

  subscribe(key: string, listener: () => void): () => void {
    const listeners = this.listeners.get(key) ?? new Set();
    listeners.add(listener);
    this.listeners.set(key, listeners);
    return () => listeners.delete(listener);
  }
}

// A value of the card kept in `memory`; the setter takes the value or a function of the value
// as it is by then, which an answer arriving after the card was closed and opened again needs.
export function useKeptState<T>(
  memory: CardMemory,
  key: string,
  initial: T,
): [T, (next: T | ((current: T) => T)) => void] {
  const [, rerender] = useState(0);
  useEffect(() => memory.subscribe(key, () => rerender((count) => count + 1)), [memory, key]);
  const set = (next: T | ((current: T) => T)) =>
    memory.set(
      key,
      typeof next === 'function' ? (next as (current: T) => T)(memory.get(key, initial)) : next,
    );
  return [memory.get(key, initial), set];
}
