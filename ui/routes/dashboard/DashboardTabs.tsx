// The dashboard's tab panel: the eleven tabs, the search field and the content area. How many
// rows a list shows follows the height the content area leaves its rows, once a list's column
// heads and its footer (the count and "View all") have theirs, and the active tab's row height,
// so the heads and the footer stay in view; a tab's content is built each time the tab becomes
// active and discarded when another is chosen.
import type { ComponentChildren } from 'preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { Icon } from '../../components/icons';
import { CashFlowForecast } from './CashFlowForecast';
import { SearchField } from './SearchField';
import { SubscriptionDetector } from './SubscriptionDetector';
import './dashboardTabs.css';

export type TabId =
  | 'activity'
  | 'recent'
  | 'budgets'
  | 'goals'
  | 'bills'
  | 'debits'
  | 'assets'
  | 'tfsa'
  | 'debts'
  | 'subscriptions'
  | 'cashflow';

// Each tab's label and the height in pixels of one of its list rows, in the order of the tab
// bar; 0 leaves the tab's content unlimited.
export const TAB_ROW_HEIGHTS: readonly { id: TabId; label: string; rowHeight: number }[] = [
  { id: 'activity', label: 'Activity', rowHeight: 41 },
  { id: 'recent', label: 'Recent', rowHeight: 37 },
  { id: 'budgets', label: 'Budgets', rowHeight: 57 },
  { id: 'goals', label: 'Goals', rowHeight: 65 },
  { id: 'bills', label: 'Bills', rowHeight: 49 },
  { id: 'debits', label: 'Debits', rowHeight: 49 },
  { id: 'assets', label: 'Assets', rowHeight: 73 },
  { id: 'tfsa', label: 'TFSA', rowHeight: 30 },
  { id: 'debts', label: 'Debts', rowHeight: 73 },
  { id: 'subscriptions', label: 'Subscriptions', rowHeight: 0 },
  { id: 'cashflow', label: 'Cash Flow', rowHeight: 0 },
];

const RECENT_ROW_HEIGHT = 37;

// At least one row, however low the area.
export function rowsFor(height: number, rowHeight: number): number {
  if (rowHeight === 0) return Number.POSITIVE_INFINITY;
  return Math.max(1, Math.floor(height / rowHeight));
}

// The content area's height in pixels, followed while the panel is shown.
function useHeight() {
  const area = useRef<HTMLDivElement>(null);
  const [height, setHeight] = useState(0);
  useEffect(() => {
    const element = area.current;
    if (!element) return;
    const observer = new ResizeObserver(() => setHeight(element.clientHeight));
    observer.observe(element);
    setHeight(element.clientHeight);
    return () => observer.disconnect();
  }, []);
  return { area, height };
}

// The height a tab's list leaves to its rows' neighbours in the content area: its column heads and
// its footer with the footer's space above it. Measured after each render, per tab.
function useReservedHeights(area: { current: HTMLElement | null }, active: TabId) {
  const [reserved, setReserved] = useState<Partial<Record<TabId, number>>>({});
  useLayoutEffect(() => {
    const element = area.current;
    if (!element) return;
    const heads = element.querySelector('thead')?.getBoundingClientRect().height ?? 0;
    const footer = element.querySelector<HTMLElement>('.tab-footer');
    const below = footer
      ? footer.getBoundingClientRect().height + parseFloat(getComputedStyle(footer).marginTop)
      : 0;
    const taken = Math.ceil(heads + below);
    if (reserved[active] !== taken) setReserved({ ...reserved, [active]: taken });
  });
  return reserved;
}

export function DashboardTabs(props: {
  // The content of a list tab, showing at most `rows` entries.
  list: (tab: TabId, rows: number) => ComponentChildren;
  // The search as typed; Recent and Budgets follow it.
  onSearch: (text: string) => void;
  // How many rows the Recent tab shows at the area's height, for the core to read no more.
  onRecentRows: (rows: number) => void;
}) {
  const [active, setActive] = useState<TabId>('recent');
  const [searchShown, setSearchShown] = useState(false);
  const { area, height } = useHeight();
  const reserved = useReservedHeights(area, active);
  const rowHeight = TAB_ROW_HEIGHTS.find((tab) => tab.id === active)?.rowHeight ?? 0;
  const recentRows = rowsFor(height - (reserved.recent ?? 0), RECENT_ROW_HEIGHT);
  const { onRecentRows } = props;
  useEffect(() => {
    if (height > 0) onRecentRows(recentRows);
  }, [recentRows, height > 0, onRecentRows]);

  function content() {
    if (active === 'subscriptions') return <SubscriptionDetector />;
    if (active === 'cashflow') return <CashFlowForecast />;
    return props.list(active, rowsFor(height - (reserved[active] ?? 0), rowHeight));
  }

  return (
    <section class="dashboard-tabs surface">
      <div class="tab-bar" role="tablist" aria-label="Dashboard tabs">
        {TAB_ROW_HEIGHTS.map(({ id, label }) => (
          <button
            key={id}
            id={`dashboard-tab-${id}`}
            type="button"
            role="tab"
            aria-selected={active === id}
            aria-controls="dashboard-tab-panel"
            onClick={() => setActive(id)}
          >
            {label}
          </button>
        ))}
        <button
          type="button"
          class={searchShown ? 'tab-search is-chosen' : 'tab-search'}
          aria-pressed={searchShown}
          title="Search"
          aria-label="Search"
          onClick={() => setSearchShown(!searchShown)}
        >
          <Icon name="search" size={15} />
        </button>
      </div>
      <SearchField shown={searchShown} onSearch={props.onSearch} />
      <div
        ref={area}
        id="dashboard-tab-panel"
        class="tab-content"
        role="tabpanel"
        aria-labelledby={`dashboard-tab-${active}`}
      >
        {content()}
      </div>
    </section>
  );
}
