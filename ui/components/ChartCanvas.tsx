// One chart in a box the page sizes: created when the box is shown, updated in place when the
// data or options change (the data replaced, the options merged in, then redrawn), destroyed
// when the box goes away.
import { useEffect, useRef } from 'preact/hooks';
import { Chart, type ChartData, type ChartOptions, type ChartType } from 'chart.js';
import { merge } from 'chart.js/helpers';

export interface ChartCanvasProps<T extends ChartType> {
  type: T;
  data: ChartData<T>;
  options?: ChartOptions<T>;
  // The box's height (a number is pixels); the chart follows the box's width and keeps no
  // aspect ratio of its own.
  height: number | string;
  label?: string;
}

// Sizing belongs to the box, whatever the page passes.
const FILL_BOX = { responsive: true, maintainAspectRatio: false } as const;

export function ChartCanvas<T extends ChartType>(props: ChartCanvasProps<T>) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const chart = useRef<Chart<T> | null>(null);
  const applied = useRef({ data: props.data, options: props.options });
  const { type, data, options } = props;

  useEffect(() => {
    const created = new Chart<T>(canvas.current!, {
      type,
      data,
      options: { ...options, ...FILL_BOX } as ChartOptions<T>,
    });
    chart.current = created;
    applied.current = { data, options };
    return () => {
      created.destroy();
      chart.current = null;
    };
    // Data and options changes are applied in place below; only a new kind needs a new chart.
  }, [type]);

  useEffect(() => {
    const current = chart.current;
    if (!current || (applied.current.data === data && applied.current.options === options)) return;
    current.data = data;
    merge(current.options, [options ?? {}, FILL_BOX]);
    current.update();
    applied.current = { data, options };
  }, [data, options]);

  const height = typeof props.height === 'number' ? `${props.height}px` : props.height;
  return (
    <div class="chart-box" style={{ height }}>
      <canvas ref={canvas} role="img" aria-label={props.label} />
    </div>
  );
}
