// The dashboard's tab panel: the eleven tabs, the search field and the content area. How many
// rows a list shows follows the height the content area leaves its rows, once a list's column
// heads, the figures above it and its footer (the count and "View all") have theirs, and the
// active tab's row height (or the rows' drawn height, when taller), so that all of them stay in
// view; a tab's content is built each time the tab becomes active and discarded when another is
// chosen.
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

// The most Recent rows the tab can show in this window, before it is measured: its area is
// never taller than the window (the core gives at most 200).
export function tallestRecentRows(): number {
  return Math.min(200, rowsFor(window.innerHeight, RECENT_ROW_HEIGHT));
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

// What a tab's list takes beside its rows, measured after each render, per tab: the height of
// what shares the content area with the rows (a list's column heads, the figures above it, its
// footer, with their spaces), and the height a row takes with the space after it, where the
// rows drawn are taller than the tab's row height (a row with a meter or a second line).
interface ListParts {
  beside: number;
  row: number;
}

function useListParts(area: { current: HTMLElement | null }, active: TabId) {
  const [parts, setParts] = useState<Partial<Record<TabId, ListParts>>>({});
  useLayoutEffect(() => {
    const element = area.current;
    const list = element?.querySelector('tbody, .dash-list');
    if (!element || !list) return;
    // The parts stand one under the other; their heights, not their places, are added up, as a
    // footer that sticks to the area's foot is not where it would stand.
    let stacked = 0;
    for (const part of element.children) {
      const style = getComputedStyle(part);
      const margins = parseFloat(style.marginTop) + parseFloat(style.marginBottom);
      stacked += part.getBoundingClientRect().height + margins;
    }
    const gap = parseFloat(getComputedStyle(list).rowGap) || 0;
    const rows = [...list.querySelectorAll(':scope > .dash-row, :scope > .recent-row')];
    const measured = {
      beside: Math.ceil(stacked - list.getBoundingClientRect().height),
      row: Math.ceil(Math.max(0, ...rows.map((row) => row.getBoundingClientRect().height)) + gap),
    };
    const known = parts[active];
    if (known?.beside !== measured.beside || known?.row !== measured.row)
      setParts({ ...parts, [active]: measured });
  });
  return parts;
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
  const parts = useListParts(area, active);
  // The rows a list shows in the height its other parts leave, each as tall as drawn.
  const rowsOf = (tab: TabId, rowHeight: number) => {
    const drawn = parts[tab];
    if (rowHeight === 0 || !drawn) return rowsFor(height - (drawn?.beside ?? 0), rowHeight);
    return rowsFor(height - drawn.beside, Math.max(rowHeight, drawn.row));
  };
  const rowHeight = TAB_ROW_HEIGHTS.find((tab) => tab.id === active)?.rowHeight ?? 0;
  const recentRows = rowsOf('recent', RECENT_ROW_HEIGHT);
  const { onRecentRows } = props;
  useEffect(() => {
    if (height > 0) onRecentRows(recentRows);
  }, [recentRows, height > 0, onRecentRows]);

  function content() {
    if (active === 'subscriptions') return <SubscriptionDetector />;
    if (active === 'cashflow') return <CashFlowForecast />;
    return props.list(active, rowsOf(active, rowHeight));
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
