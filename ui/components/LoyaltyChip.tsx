// A wallet card's points: a star, "<points> pts", and the days left when they expire soon,
// tinted with the card's colour.
import { Icon } from './icons';
import { formatCount } from '../lib/numbers';
import './LoyaltyChip.css';

export function LoyaltyChip(props: { points: number; daysLeft: number | null; color: string }) {
  return (
    <span class="card-loyalty-chip" style={{ '--card-color': props.color }}>
      <Icon name="star" size={12} />
      {`${formatCount(props.points)} pts`}
      {props.daysLeft !== null && <span class="negative">{` · ${props.daysLeft}d left`}</span>}
    </span>
  );
}
