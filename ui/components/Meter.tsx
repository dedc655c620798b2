// A horizontal bar filled to `percent` (at most 100 %), coloured by its level.
import './controls.css';
import type { MeterLevel } from '../api/accountsPage';

export function Meter(props: { percent: number; level?: MeterLevel; label: string }) {
  const width = Math.min(Math.max(props.percent, 0), 100);
  return (
    <div
      class="meter"
      role="meter"
      aria-label={props.label}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={width}
    >
      <div class={`meter-fill ${props.level ?? 'normal'}`} style={{ width: `${width}%` }} />
    </div>
  );
}
