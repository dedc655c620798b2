// The review's lines in a scrolling box of their own. A statement can hold thousands of rows,
// each with a select of every category: only the lines in view (and a few around them) are
// rendered, the others stand in as padding of the same height, so the list opens and scrolls
// at once whatever its length.
import { useEffect, useRef, useState } from 'preact/hooks';
import { ReviewRowLine, type RowPatch } from './ReviewRowLine';
import type { ImportReviewRow } from '../api/imports';

// Keep in step with .imp-row's height in import.css.
const LINE_HEIGHT = 48;
const OVERSCAN = 10;

export function ReviewRowList(props: {
  rows: ImportReviewRow[];
  categories: string[];
  markUndated: boolean;
  onChange: (id: number, patch: RowPatch) => void;
  onRemove: (id: number) => void;
}) {
  const box = useRef<HTMLDivElement>(null);
  const [scrollTop, setScrollTop] = useState(0);
  const [height, setHeight] = useState(LINE_HEIGHT * 12);

  useEffect(() => {
    const element = box.current;
    if (!element) return;
    const observer = new ResizeObserver(() => setHeight(element.clientHeight));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  const { rows } = props;
  const first = Math.max(0, Math.floor(scrollTop / LINE_HEIGHT) - OVERSCAN);
  const last = Math.min(rows.length, Math.ceil((scrollTop + height) / LINE_HEIGHT) + OVERSCAN);
  return (
    <div
      class="imp-rows"
      ref={box}
      onScroll={(event) => setScrollTop((event.currentTarget as HTMLDivElement).scrollTop)}
    >
      <ul
        style={{
          paddingTop: `${first * LINE_HEIGHT}px`,
          paddingBottom: `${(rows.length - last) * LINE_HEIGHT}px`,
        }}
      >
        {rows.slice(first, last).map((row) => (
          <ReviewRowLine
            key={row.id}
            row={row}
            categories={props.categories}
            undated={props.markUndated && row.selected && row.date === ''}
            onChange={props.onChange}
            onRemove={props.onRemove}
          />
        ))}
      </ul>
    </div>
  );
}
