// "Choose Color" for one strip card: the palette, a custom colour with its confirm button, and
// the saved colours. Fixed in the window under the button that opened it, its right side at
// least 250 px from the left edge so that it never starts left of the window. Escape, its close
// button and any press outside close it; presses inside do not reach the page.
import { useRef } from 'preact/hooks';
import { CloseButton } from '../../components/CloseButton';
import { Icon } from '../../components/icons';
import { useModal } from '../../components/useModal';
import { CARD_COLOR_PALETTE } from '../../components/cardColors';
import { SavedSwatch, Swatch } from './ColorRow';
import { type Shown, shownOf } from '../../api/answers';

export interface ColorPopoverState {
  // The card as the strip showed it when the popover opened.
  card: Shown;
  cardColor: string;
  customColor: string;
  anchor: { right: number; bottom: number };
}

export function popoverFor(card: Shown, color: string, button: HTMLElement): ColorPopoverState {
  const edge = button.getBoundingClientRect();
  return {
    card: shownOf(card),
    cardColor: color,
    customColor: color,
    anchor: { right: edge.right, bottom: edge.bottom },
  };
}

export function CardColorPopover(props: {
  state: ColorPopoverState;
  saved: readonly string[];
  onCustomColor: (color: string) => void;
  onChoose: (color: string) => void;
  onConfirm: () => void;
  onRemoveSaved: (color: string) => void;
  onClose: () => void;
}) {
  const { state } = props;
  const panel = useRef<HTMLElement>(null);
  useModal(props.onClose, { closeOnEscape: true, outsideOf: panel });
  const current = state.cardColor.toLowerCase();
  return (
    <section
      ref={panel}
      class="color-popover"
      role="dialog"
      aria-labelledby="color-popover-title"
      style={{
        top: `${state.anchor.bottom + 8}px`,
        left: `${Math.max(250, state.anchor.right)}px`,
      }}
      onClick={(event) => event.stopPropagation()}
    >
      <header>
        <h2 id="color-popover-title">Choose Color</h2>
        <CloseButton label="Close color picker" size={14} onClose={props.onClose} />
      </header>
      <div class="palette">
        {CARD_COLOR_PALETTE.map((color) => (
          <Swatch
            key={color}
            color={color}
            label={`Choose color ${color}`}
            chosen={color === current}
            onChoose={() => props.onChoose(color)}
          />
        ))}
      </div>
      <div class="custom-color">
        <input
          type="color"
          class="color-chooser"
          title="Custom color"
          aria-label="Choose a custom color"
          value={state.customColor}
          onInput={(event) => props.onCustomColor(event.currentTarget.value)}
        />
        <button
          type="button"
          class="color-confirm"
          title="Save this color to the card (remembered for next time)"
          aria-label="Save this color to the card"
          onClick={props.onConfirm}
        >
          <Icon name="check" size={14} />
        </button>
      </div>
      {props.saved.length > 0 && (
        <div class="palette saved">
          {props.saved.map((color) => (
            <SavedSwatch
              key={color}
              color={color}
              chosen={false}
              onChoose={() => props.onChoose(color)}
              onRemove={() => props.onRemoveSaved(color)}
            />
          ))}
        </div>
      )}
    </section>
  );
}
