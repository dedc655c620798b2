// The navigation dock at the bottom: the page entries, a separator and Settings. An entry is
// active only on its exact path, so a card's detail page or a legal page lights none.
import { Icon } from '../components/icons';
import { Link } from '../components/Link';
import { NAV_ITEMS, SETTINGS_ITEM, type NavItem } from './navigation';

function DockLink(props: { item: NavItem; path: string }) {
  const { item } = props;
  const active = props.path === item.href;
  return (
    <Link
      href={item.href}
      class={active ? 'dock-link active' : 'dock-link'}
      aria-label={item.label}
      title={item.label}
      aria-current={active ? 'page' : undefined}
    >
      <Icon name={item.icon} size={22} />
    </Link>
  );
}

export function Dock(props: { path: string }) {
  return (
    <nav class="dock hides-scrollbar">
      {NAV_ITEMS.map((item) => (
        <DockLink key={item.href} item={item} path={props.path} />
      ))}
      <span class="dock-separator" aria-hidden="true" />
      <DockLink item={SETTINGS_ITEM} path={props.path} />
    </nav>
  );
}
