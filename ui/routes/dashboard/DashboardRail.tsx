// The rail of actions at the right edge: groups of icon buttons, a divider between groups, each
// button titled and named by its label. An action appears once the dialog it opens exists.
import { Icon, type IconName } from '../../components/icons';

export type RailActionId =
  | 'income'
  | 'expense'
  | 'transfer'
  | 'new-goal'
  | 'new-asset'
  | 'manage-stores'
  | 'manage-types'
  | 'manage-purposes'
  | 'new-policy';

interface RailAction {
  id: RailActionId;
  label: string;
  icon: IconName;
}

const RAIL_GROUPS: readonly (readonly RailAction[])[] = [
  [
    { id: 'income', label: 'New Income', icon: 'arrowUp' },
    { id: 'expense', label: 'New Expense', icon: 'arrowDown' },
    { id: 'transfer', label: 'Transfer', icon: 'arrowRight' },
    { id: 'new-goal', label: 'New Goal', icon: 'goals' },
    { id: 'new-asset', label: 'New Asset', icon: 'assets' },
  ],
  [
    { id: 'manage-stores', label: 'Manage Stores', icon: 'store' },
    { id: 'manage-types', label: 'Manage Card Types', icon: 'tag' },
    { id: 'manage-purposes', label: 'Manage Purposes', icon: 'list' },
  ],
  [{ id: 'new-policy', label: 'New Policy', icon: 'insurance' }],
];

export function DashboardRail(props: { onAction: (id: RailActionId) => void }) {
  return (
    <nav class="dashboard-rail" aria-label="Dashboard actions">
      {RAIL_GROUPS.map((group, index) => (
        <div class="rail-group" key={index}>
          {index > 0 && <span class="rail-divider" aria-hidden="true" />}
          {group.map((action) => (
            <button
              key={action.id}
              type="button"
              class="rail-button"
              title={action.label}
              aria-label={action.label}
              onClick={() => props.onAction(action.id)}
            >
              <Icon name={action.icon} />
            </button>
          ))}
        </div>
      ))}
    </nav>
  );
}
