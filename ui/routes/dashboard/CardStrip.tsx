// The dashboard's horizontal strip of cards, ending with "Add Card". It keeps the strip's view
// state: the one inline edit and the colour popover.
import { useCallback, useState } from 'preact/hooks';
import { Icon } from '../../components/icons';
import { setAccountColor } from '../../api/ledger';
import { couldNotSave } from '../../lib/saving';
import { CardColorPopover, popoverFor, type ColorPopoverState } from './CardColorPopover';
import { StripCard, type StripCardActions } from './StripCard';
import type { CardListsState } from './useCardLists';
import { useInlineEdit } from './useInlineEdit';
import type { CardBadges, CustomCardLists } from '../../api/cardEditing';
import type { AccountWithBalance } from '../../api/ledgerTypes';
import type { Shown } from '../../api/answers';

export interface CardStripProps extends Omit<StripCardActions, 'onColor'> {
  cards: readonly AccountWithBalance[];
  allCards: readonly AccountWithBalance[];
  badges: ReadonlyMap<number, CardBadges>;
  currency: string;
  selectedId: number | null;
  lists: CustomCardLists;
  colors: Pick<CardListsState, 'saveColor' | 'removeColor'>;
  onChanged: () => void;
  onAddCard: () => void;
}

export function CardStrip(props: CardStripProps) {
  const editing = useInlineEdit(props.onChanged);
  const [popover, setPopover] = useState<ColorPopoverState | null>(null);
  const close = useCallback(() => setPopover(null), []);

  async function paint(card: Shown, color: string) {
    try {
      await setAccountColor(card, color);
    } catch (refusal) {
      couldNotSave(refusal);
      return;
    }
    props.onChanged();
  }

  async function confirmCustom(state: ColorPopoverState) {
    if (!state.customColor) return;
    close();
    if (await props.colors.saveColor(state.customColor))
      await paint(state.card, state.customColor);
  }

  return (
    <div class="card-strip hides-scrollbar">
      {props.cards.map((card) => (
        <StripCard
          key={card.id}
          card={card}
          badges={props.badges.get(card.id)}
          currency={props.currency}
          selected={card.id === props.selectedId}
          types={props.lists.accountTypes.merged}
          purposes={props.lists.purposes.merged}
          editing={editing}
          onSelect={props.onSelect}
          onColor={(c, button) => setPopover(popoverFor(c, c.color, button))}
          onDistribute={props.onDistribute}
          onToggleHidden={props.onToggleHidden}
          onDelete={props.onDelete}
        />
      ))}
      <button type="button" class="add-card" onClick={props.onAddCard}>
        <Icon name="plus" size={22} />
        <span>Add Card</span>
      </button>
      {popover && (
        <CardColorPopover
          state={popover}
          saved={props.lists.colors}
          onCustomColor={(customColor) => setPopover({ ...popover, customColor })}
          onChoose={(color) => {
            close();
            paint(popover.card, color);
          }}
          onConfirm={() => confirmCustom(popover)}
          onRemoveSaved={props.colors.removeColor}
          onClose={close}
        />
      )}
    </div>
  );
}
