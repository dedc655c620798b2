// The dashboard's cards area: the heading with the segment switch, "Scroll for more", the hidden
// cards toggle and "Clear card filter", then the card strip.
import { Icon } from '../../components/icons';
import { LoadFailure } from '../../components/LoadFailure';
import { CardStrip, type CardStripProps } from './CardStrip';
import type { AccountWithBalance } from '../../api/ledgerTypes';

export type Segment = 'all' | 'personal' | 'business';

const SEGMENTS: readonly [Segment, string][] = [
  ['all', 'All'],
  ['personal', 'Personal'],
  ['business', 'Business'],
];

// The cards the strip shows: hidden ones only while the user shows them, then the chosen
// segment's.
export function stripCards(
  cards: readonly AccountWithBalance[],
  segment: Segment,
  showHidden: boolean,
): AccountWithBalance[] {
  return cards.filter(
    (card) => (showHidden || !card.hidden) && (segment === 'all' || card.segment === segment),
  );
}

function hiddenToggleText(showHidden: boolean, hiddenCount: number): string {
  if (showHidden) return 'Hide hidden cards';
  return `${hiddenCount} hidden ${hiddenCount === 1 ? 'card' : 'cards'} - Show`;
}

export function CardsArea(
  props: Omit<CardStripProps, 'cards' | 'allCards'> & {
    cards: readonly AccountWithBalance[];
    // Set when the cards could not be read: said in place of the strip.
    failure: string | null;
    segment: Segment;
    showHidden: boolean;
    onSegment: (segment: Segment) => void;
    onToggleShowHidden: () => void;
    onClearSelection: () => void;
  },
) {
  const shown = stripCards(props.cards, props.segment, props.showHidden);
  const hiddenCount = props.cards.filter((card) => card.hidden).length;
  return (
    <section class="cards-area" aria-labelledby="cards-heading">
      <header class="cards-area-head">
        <div class="cards-area-title">
          <h2 id="cards-heading">Cards</h2>
          <div class="segment-switch" role="group" aria-label="Segment">
            {SEGMENTS.map(([value, label]) => (
              <button
                key={value}
                type="button"
                class={props.segment === value ? 'is-chosen' : undefined}
                aria-pressed={props.segment === value}
                onClick={() => props.onSegment(value)}
              >
                {label}
              </button>
            ))}
          </div>
        </div>
        <div class="cards-area-side">
          {shown.length > 4 && <span class="scroll-hint">Scroll for more</span>}
          {hiddenCount > 0 && (
            <button type="button" class="hidden-cards-toggle" onClick={props.onToggleShowHidden}>
              {hiddenToggleText(props.showHidden, hiddenCount)}
            </button>
          )}
          {props.selectedId !== null && (
            <button
              type="button"
              class="icon-button small clear-filter"
              title="Clear card filter"
              aria-label="Clear card filter"
              onClick={props.onClearSelection}
            >
              <Icon name="close" size={14} />
            </button>
          )}
        </div>
      </header>
      {props.failure ? (
        <LoadFailure text={props.failure} />
      ) : (
        <CardStrip {...props} cards={shown} allCards={props.cards} />
      )}
    </section>
  );
}
