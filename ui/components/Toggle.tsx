// A labelled on/off switch.
export function Toggle(props: {
  label: string;
  on: boolean;
  title?: string;
  ariaLabel?: string;
  onToggle: () => void;
}) {
  return (
    <button
      type="button"
      role="switch"
      class={props.on ? 'toggle is-on' : 'toggle'}
      aria-checked={props.on}
      aria-label={props.ariaLabel}
      title={props.title}
      onClick={props.onToggle}
    >
      <span class="toggle-knob" aria-hidden="true" />
      {props.label}
    </button>
  );
}
