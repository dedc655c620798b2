// A row of buttons of which one is chosen, as the dashboard's segment switch draws it.
export function SegmentSwitch<T extends string | number>(props: {
  label: string;
  options: readonly (readonly [T, string])[];
  chosen: T;
  onChoose: (value: T) => void;
}) {
  return (
    <div class="segment-switch" role="group" aria-label={props.label}>
      {props.options.map(([value, text]) => (
        <button
          key={value}
          type="button"
          class={props.chosen === value ? 'is-chosen' : ''}
          aria-pressed={props.chosen === value}
          onClick={() => props.onChoose(value)}
        >
          {text}
        </button>
      ))}
    </div>
  );
}
