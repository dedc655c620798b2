// The Subscriptions tab: expenses the core found repeating over the last six months, beside
// the recurring items the user has set up. Detected each time the tab opens.
import { detectSubscriptions } from '../../api/dashboard';
import { ConfiguredRecurring } from './ConfiguredRecurring';
import { DetectedPatterns } from './DetectedPatterns';
import { useTabRead } from './useTabRead';

export function SubscriptionDetector() {
  const { loading, currency, value } = useTabRead(
    detectSubscriptions,
    'Failed to load subscriptions: ',
  );
  if (loading) return <p class="tab-note">Scanning transactions...</p>;
  // After a failure the tab shows what it reached: no pattern, no recurring section.
  const recurring = value?.recurring ?? [];
  return (
    <div class="subscriptions">
      {recurring.length > 0 && (
        <ConfiguredRecurring
          items={recurring}
          monthlyTotal={value!.recurringMonthlyTotal}
          currency={currency}
        />
      )}
      {value && value.patterns.length > 0 ? (
        <DetectedPatterns overview={value} currency={currency} />
      ) : (
        <div class="tab-empty">
          <p>No recurring patterns detected from transaction history.</p>
          <p class="tab-hint">
            Add the same expense multiple times at regular intervals to see auto-detected
            patterns.
          </p>
        </div>
      )}
    </div>
  );
}
