// The dashboard's tab panel, for now with the Subscriptions and Cash Flow tabs. A tab's content
// is built each time the tab becomes active and discarded when another is chosen.
import { useState } from 'preact/hooks';
import { CashFlowForecast } from './CashFlowForecast';
import { SubscriptionDetector } from './SubscriptionDetector';
import './dashboardTabs.css';

type TabId = 'subscriptions' | 'cashflow';

const TABS: readonly [TabId, string][] = [
  ['subscriptions', 'Subscriptions'],
  ['cashflow', 'Cash Flow'],
];

export function DashboardTabs() {
  const [active, setActive] = useState<TabId>('subscriptions');
  return (
    <section class="dashboard-tabs surface">
      <div class="tab-bar" role="tablist" aria-label="Dashboard tabs">
        {TABS.map(([id, label]) => (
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
      </div>
      <div
        id="dashboard-tab-panel"
        class="tab-content"
        role="tabpanel"
        aria-labelledby={`dashboard-tab-${active}`}
      >
        {active === 'subscriptions' ? <SubscriptionDetector /> : <CashFlowForecast />}
      </div>
    </section>
  );
}
