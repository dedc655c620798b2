// Pieces every list tab shares: the footer with its count and link, the empty state, a card's
// badge and the pin mark and buttons of pinned lists.
import type { ComponentChildren } from 'preact';
import { Icon } from '../../components/icons';
import { Link } from '../../components/Link';
import type { CardLabel } from '../../api/planningTypes';

export function TabFooter(props: { note?: string; children: ComponentChildren }) {
  return (
    <footer class="tab-footer">
      <span>{props.note ?? ''}</span>
      {props.children}
    </footer>
  );
}

export function ViewAll(props: { href: string }) {
  return (
    <Link href={props.href} class="tab-link">
      View all
    </Link>
  );
}

export function TabEmpty(props: { title: string; hint?: string; children?: ComponentChildren }) {
  return (
    <div class="tab-empty">
      <p>{props.title}</p>
      {props.hint && <p class="tab-hint">{props.hint}</p>}
      {props.children}
    </div>
  );
}

export function CardBadge(props: { card: CardLabel; title: string }) {
  return (
    <span class="dash-card-badge" title={`${props.title} ${props.card.name}`}>
      <span class="tab-dot" style={{ background: props.card.color }} />
      {props.card.name}
    </span>
  );
}

export function PinMark(props: { pinned: boolean }) {
  if (!props.pinned) return null;
  return (
    <span class="dash-pin" title="Pinned">
      <Icon name="pin" size={12} />
    </span>
  );
}

export function PinButton(props: { pinned: boolean; busy: boolean; onPin: () => void }) {
  const label = props.pinned ? 'Unpin' : 'Pin to top';
  return (
    <button
      type="button"
      class={props.pinned ? 'row-icon is-chosen' : 'row-icon'}
      title={label}
      aria-label={label}
      disabled={props.busy}
      onClick={props.onPin}
    >
      <Icon name="pin" size={13} />
    </button>
  );
}

export function RowButton(props: {
  label: string;
  icon: 'pencil' | 'trash';
  onClick: () => void;
}) {
  return (
    <button
      type="button"
      class={props.icon === 'trash' ? 'row-icon danger' : 'row-icon'}
      title={props.label}
      aria-label={props.label}
      onClick={props.onClick}
    >
      <Icon name={props.icon} size={13} />
    </button>
  );
}
