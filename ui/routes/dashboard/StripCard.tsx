// One card of the dashboard's strip: accent, name, type, purpose, balance, its buttons and
// badges. Pressing the card (or Enter or Space on it) selects it or clears the selection;
// presses on its buttons and editors do not.
import { cardColor } from '../../components/cardColors';
import { Icon, type IconName } from '../../components/icons';
import { formatSignedMoney } from '../../lib/money';
import { StripCardBadges } from './StripCardBadges';
import { StripCardHead, type HeadProps } from './StripCardHead';
import type { CardBadges } from '../../api/cardEditing';
import type { AccountWithBalance } from '../../api/ledgerTypes';

export interface StripCardActions {
  onSelect: (card: AccountWithBalance) => void;
  onColor: (card: AccountWithBalance, button: HTMLElement) => void;
  onDistribute: (card: AccountWithBalance) => void;
  onToggleHidden: (card: AccountWithBalance) => void;
  onDelete: (card: AccountWithBalance) => void;
}

type StripCardProps = Omit<HeadProps, 'purposeLabel'> &
  StripCardActions & {
    badges: CardBadges | undefined;
    currency: string;
    selected: boolean;
  };

function CardButton(props: {
  icon: IconName;
  title: string;
  label: string;
  onPress: (button: HTMLElement) => void;
}) {
  return (
    <button
      type="button"
      class="icon-button small strip-button"
      title={props.title}
      aria-label={props.label}
      onClick={(event) => props.onPress(event.currentTarget)}
    >
      <Icon name={props.icon} size={15} />
    </button>
  );
}

function fromControl(event: Event): boolean {
  return (event.target as Element).closest('button, input, select') !== null;
}

export function StripCard(props: StripCardProps) {
  const { card } = props;
  const color = cardColor(card.color);
  const classes = ['strip-card', card.hidden && 'is-hidden', props.selected && 'is-selected'];
  return (
    <div
      class={classes.filter(Boolean).join(' ')}
      style={{ '--card-color': color }}
      tabIndex={0}
      aria-current={props.selected ? 'true' : undefined}
      data-card-id={card.id}
      onClick={(event) => fromControl(event) || props.onSelect(card)}
      onKeyDown={(event) => {
        if (event.target !== event.currentTarget) return;
        if (event.key !== 'Enter' && event.key !== ' ') return;
        event.preventDefault();
        props.onSelect(card);
      }}
    >
      <span class="strip-accent" aria-hidden="true" />
      <StripCardHead {...props} purposeLabel={props.badges?.purposeLabel ?? null} />
      <div class="strip-foot">
        <span class="strip-balance figures fit-figure">
          {formatSignedMoney(card.balance, props.currency)}
        </span>
        <span class="strip-buttons">
          <CardButton
            icon="pencil"
            title="Change card color"
            label={`Change color of ${card.name}`}
            onPress={(button) => props.onColor(card, button)}
          />
          <CardButton
            icon="transactions"
            title="Distribute funds"
            label={`Distribute funds from ${card.name}`}
            onPress={() => props.onDistribute(card)}
          />
          <CardButton
            icon={card.hidden ? 'eye' : 'eyeOff'}
            title={card.hidden ? 'Unhide card' : 'Hide card'}
            label={card.hidden ? `Unhide ${card.name}` : `Hide ${card.name}`}
            onPress={() => props.onToggleHidden(card)}
          />
          <CardButton
            icon="trash"
            title="Delete card"
            label={`Delete ${card.name}`}
            onPress={() => props.onDelete(card)}
          />
        </span>
      </div>
      {props.badges && (
        <StripCardBadges badges={props.badges} color={color} currency={props.currency} />
      )}
    </div>
  );
}
