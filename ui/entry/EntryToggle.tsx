// A labelled on/off switch of the entry dialogs.
export function EntryToggle(props: {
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
      class={props.on ? 'entry-toggle is-on' : 'entry-toggle'}
      aria-checked={props.on}
      aria-label={props.ariaLabel}
      title={props.title}
      onClick={props.onToggle}
    >
      <span class="entry-toggle-knob" aria-hidden="true" />
      {props.label}
    </button>
  );
}
