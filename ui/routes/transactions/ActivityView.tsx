// The recent-activity feed shown instead of the table.
import { ACTIVITY_ICONS } from '../../api/activity';
import type { ActivityItem } from '../../api/activity';

export function ActivityView(props: { feed: ActivityItem[]; loading: boolean }) {
  if (props.loading) return <p class="tx-empty">Loading activity...</p>;
  if (props.feed.length === 0) return <p class="tx-empty">No activity recorded yet</p>;
  return (
    <div class="tx-activity">
      <ul>
        {props.feed.map((item) => (
          <li key={`${item.type}-${item.id}`}>
            <svg viewBox="0 0 24 24" aria-hidden="true">
              <path d={ACTIVITY_ICONS[item.icon]} />
            </svg>
            <span class="tx-activity-text">{item.description}</span>
            <span class="tx-activity-date">{item.date}</span>
            {item.details && <span class="tx-activity-details">{item.details}</span>}
          </li>
        ))}
      </ul>
      <p class="tx-muted">{`${props.feed.length} activities`}</p>
    </div>
  );
}
