// Drag ordering of a list by its rows' handles: a press on a handle starts the drag, the row the
// pointer enters last becomes the target, and releasing the button anywhere in the window ends
// it. `onMove` runs only when the drag ended on another row; whether the move is allowed (same
// pinned group) is the core's.
import { useEffect, useRef, useState } from 'preact/hooks';

export interface Drag {
  id: number;
  over: number;
}

export type DragOrder = ReturnType<typeof useDragOrder>;

export function useDragOrder(onMove: (id: number, toId: number) => void) {
  const [drag, setDrag] = useState<Drag | null>(null);
  const latest = useRef({ drag, onMove });
  latest.current = { drag, onMove };

  useEffect(() => {
    const release = () => {
      const ended = latest.current.drag;
      if (!ended) return;
      setDrag(null);
      if (ended.id !== ended.over) latest.current.onMove(ended.id, ended.over);
    };
    window.addEventListener('mouseup', release);
    return () => window.removeEventListener('mouseup', release);
  }, []);

  return {
    drag,
    start: (id: number) => setDrag({ id, over: id }),
    enter: (id: number) => {
      if (drag && drag.over !== id) setDrag({ ...drag, over: id });
    },
  };
}

