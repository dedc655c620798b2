// The dashboard's figures over every transaction, whatever the segment, hidden cards or
// selection: the core reads only the window each one needs and works them out.
import { invoke } from './bridge';
import type { CashFlowForecast, SubscriptionOverview } from './types';

// Expenses repeating at a regular interval over the last six months, beside the active
// recurring items. Rejects with the store's text when a read fails.
export function detectSubscriptions(): Promise<SubscriptionOverview> {
  return invoke('plugin:dashboard|detect_subscriptions', {});
}

// The next 90 days from the last 180 and the recurring items' next due dates.
export function buildForecast(): Promise<CashFlowForecast> {
  return invoke('plugin:dashboard|build_forecast', {});
}
