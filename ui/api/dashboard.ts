// The dashboard's reads: its snapshot over the page's scope, and the subscription and cash-flow
// tabs over every transaction. The core reads only what each needs and works the figures out.
import { commandsOf } from '../lib/bridge';
import type {
  DashboardLoad,
  DashboardRequest,
  DashboardSnapshot,
  SearchedLists,
} from './dashboardTypes';
import type { CashFlowForecast, SubscriptionOverview } from './dashboardTypes';

export type DashboardCommands = {
  'plugin:dashboard|detect_subscriptions': {
    args: { today?: string };
    result: SubscriptionOverview;
  };
  'plugin:dashboard|build_forecast': { args: { today?: string }; result: CashFlowForecast };
  'plugin:dashboard|load_dashboard': { args: DashboardRequest; result: DashboardLoad };
  'plugin:dashboard|read_dashboard': { args: DashboardRequest; result: DashboardSnapshot };
  'plugin:dashboard|read_dashboard_lists': { args: DashboardRequest; result: SearchedLists };
};

const { invoke } = commandsOf<DashboardCommands>();

// Expenses repeating at a regular interval over the last six months, beside the active
// recurring items. Rejects with the store's text when a read fails.
export function detectSubscriptions(): Promise<SubscriptionOverview> {
  return invoke('plugin:dashboard|detect_subscriptions', {});
}

// The next 90 days from the last 180 and the recurring items' next due dates.
export function buildForecast(): Promise<CashFlowForecast> {
  return invoke('plugin:dashboard|build_forecast', {});
}

// Posts the due recurring items that log themselves (one posting at a time, whoever asks),
// then reads the dashboard over the scope; `postedCount` counts the items this call advanced.
export function loadDashboard(request: DashboardRequest): Promise<DashboardLoad> {
  return invoke('plugin:dashboard|load_dashboard', request);
}

// The same snapshot without posting: for a change of scope or search, or after a row changed.
export function readDashboard(request: DashboardRequest): Promise<DashboardSnapshot> {
  return invoke('plugin:dashboard|read_dashboard', request);
}

// The Recent and Budgets lists alone, as the snapshot holds them: for a new search or more
// Recent rows, which change no figure.
export function readDashboardLists(request: DashboardRequest): Promise<SearchedLists> {
  return invoke('plugin:dashboard|read_dashboard_lists', request);
}
