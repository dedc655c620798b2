// The Activity tab: transfers, distributions and the records created lately, newest first.
import { ACTIVITY_ICONS } from '../../api/activity';
import { TabEmpty, TabFooter, ViewAll } from './tabParts';
import type { ActivityItem } from '../../api/activity';

export function ActivityList(props: { items: ActivityItem[]; rows: number }) {
  const { items } = props;
  if (items.length === 0) return <TabEmpty title="No activity yet" />;
  return (
    <>
      <ul class="dash-list">
        {items.slice(0, props.rows).map((item) => (
          <li key={`${item.type}-${item.id}`} class="dash-row activity-row">
            <svg viewBox="0 0 24 24" aria-hidden="true" class={`activity-icon type-${item.type}`}>
              <path d={ACTIVITY_ICONS[item.icon]} />
            </svg>
            <span class="row-main">
              <span class="row-title">{item.description}</span>
              <span class="row-sub">{item.date}</span>
            </span>
            <span class="row-side">{item.details}</span>
          </li>
        ))}
      </ul>
      <TabFooter note={`${items.length} ${items.length === 1 ? 'item' : 'items'}`}>
        <ViewAll href="/transactions" />
      </TabFooter>
    </>
  );
}
