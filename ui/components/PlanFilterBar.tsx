// A planning page's filter buttons with the count of what they leave, and its legend of marks
// (each a coloured dot, whose class names its tone) once there is anything to mark.
import './panels.css';

export interface PlanLegend {
  title: string;
  items: readonly (readonly [tone: string, label: string])[];
}

export function PlanFilterBar<F extends string>(props: {
  filters: readonly (readonly [value: F, label: string])[];
  chosen: F;
  count: string;
  legend: PlanLegend | null;
  onChoose: (value: F) => void;
}) {
  return (
    <div class="plan-bar">
      <div class="plan-filters" role="group" aria-label="Filter">
        {props.filters.map(([value, label]) => (
          <button
            key={value}
            type="button"
            class={props.chosen === value ? 'is-chosen' : undefined}
            aria-pressed={props.chosen === value}
            onClick={() => props.onChoose(value)}
          >
            {label}
          </button>
        ))}
        <span class="plan-count">{props.count}</span>
      </div>
      {props.legend && (
        <div class="plan-legend" aria-label={props.legend.title}>
          <span class="plan-legend-title">{props.legend.title}</span>
          {props.legend.items.map(([tone, label]) => (
            <span key={label} class="plan-legend-item">
              <span class={`mark-dot ${tone}`} aria-hidden="true" />
              {label}
            </span>
          ))}
        </div>
      )}
    </div>
  );
}
