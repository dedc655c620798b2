// "All cards" and the arrows to this card's neighbours (hidden cards included); a missing
// neighbour's arrow is dimmed and does nothing.
import { Icon, type IconName } from '../../../components/icons';
import { Link } from '../../../components/Link';

function Arrow(props: { to: number | null; label: string; icon: IconName }) {
  if (props.to === null) {
    return (
      <span class="nav-arrow is-disabled" role="link" aria-label={props.label} aria-disabled="true">
        <Icon name={props.icon} size={18} />
      </span>
    );
  }
  return (
    <Link href={`/accounts/${props.to}`} class="nav-arrow" aria-label={props.label}>
      <Icon name={props.icon} size={18} />
    </Link>
  );
}

export function DetailNav(props: {
  previousId: number | null;
  nextId: number | null;
  cardCount: number;
}) {
  return (
    <nav class="detail-nav" aria-label="Cards">
      <Link href="/accounts" class="all-cards">
        <Icon name="chevronLeft" size={16} />
        All cards
      </Link>
      {props.cardCount > 1 && (
        <span class="nav-arrows">
          <Arrow to={props.previousId} label="Previous account" icon="chevronLeft" />
          <Arrow to={props.nextId} label="Next account" icon="chevronRight" />
        </span>
      )}
    </nav>
  );
}
