// Short confirmations and failures shown at the top of the window. The list lives for the
// life of the window and is shared by every page and the frame's toast host.
import { useEffect, useState } from 'preact/hooks';

export type ToastKind = 'success' | 'error';

export interface Toast {
  id: number;
  message: string;
  kind: ToastKind;
}

// An error stays up twice as long: it is the one the user has to read and act on.
const SHOWN_MS: Record<ToastKind, number> = { success: 3200, error: 6500 };

let lastId = 0;
let toasts: readonly Toast[] = [];
const listeners = new Set<(list: readonly Toast[]) => void>();

function replace(next: readonly Toast[]) {
  toasts = next;
  listeners.forEach((notify) => notify(toasts));
}

// Each toast expires on its own timer, so a later success can leave before an earlier error.
export function showToast(message: string, kind: ToastKind = 'success'): void {
  const toast: Toast = { id: ++lastId, message, kind };
  replace([...toasts, toast]);
  window.setTimeout(() => replace(toasts.filter((shown) => shown.id !== toast.id)), SHOWN_MS[kind]);
}

export function useToasts(): readonly Toast[] {
  const [list, setList] = useState(toasts);
  useEffect(() => {
    listeners.add(setList);
    setList(toasts);
    return () => {
      listeners.delete(setList);
    };
  }, []);
  return list;
}
