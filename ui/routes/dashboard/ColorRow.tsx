// The new-card form's colours: the presets, the saved colours (each removable), the colour
// chooser, and "Save this color for next time" while the chosen colour is neither.
import { NEW_CARD_COLORS } from '../../components/cardColors';
import { Icon } from '../../components/icons';

export function Swatch(props: {
  color: string;
  label: string;
  chosen: boolean;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      class={props.chosen ? 'swatch is-chosen' : 'swatch'}
      style={{ '--swatch': props.color }}
      title={props.color}
      aria-label={props.label}
      aria-pressed={props.chosen}
      onClick={props.onChoose}
    />
  );
}

export function SavedSwatch(props: {
  color: string;
  chosen: boolean;
  onChoose: () => void;
  onRemove: () => void;
}) {
  return (
    <span class="saved-swatch">
      <Swatch
        color={props.color}
        label={`Choose saved color ${props.color}`}
        chosen={props.chosen}
        onChoose={props.onChoose}
      />
      <button
        type="button"
        class="saved-swatch-remove"
        title="Remove"
        aria-label={`Remove saved color ${props.color}`}
        onClick={props.onRemove}
      >
        <Icon name="close" size={10} />
      </button>
    </span>
  );
}

export function ColorRow(props: {
  color: string;
  saved: readonly string[];
  onChoose: (color: string) => void;
  onSave: (color: string) => void;
  onRemoveSaved: (color: string) => void;
}) {
  const known = NEW_CARD_COLORS.includes(props.color) || props.saved.includes(props.color);
  return (
    <div class="color-row">
      {NEW_CARD_COLORS.map((color) => (
        <Swatch
          key={color}
          color={color}
          label={`Choose color ${color}`}
          chosen={color === props.color}
          onChoose={() => props.onChoose(color)}
        />
      ))}
      {props.saved.map((color) => (
        <SavedSwatch
          key={color}
          color={color}
          chosen={color === props.color}
          onChoose={() => props.onChoose(color)}
          onRemove={() => props.onRemoveSaved(color)}
        />
      ))}
      <span class="color-divider" aria-hidden="true" />
      <input
        type="color"
        class="color-chooser"
        title="Custom color"
        aria-label="Choose a custom color"
        value={props.color}
        onInput={(event) => props.onChoose(event.currentTarget.value)}
      />
      {!known && (
        <button
          type="button"
          class="color-save"
          title="Save this color for next time"
          aria-label="Save this color for next time"
          onClick={() => props.onSave(props.color)}
        >
          <Icon name="plus" size={14} />
        </button>
      )}
    </div>
  );
}
