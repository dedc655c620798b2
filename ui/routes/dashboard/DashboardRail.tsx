// The rail of actions at the right edge: groups of icon buttons, a divider between groups, each
// button titled and named by its label. An action appears once the dialog it opens exists.
import { Icon, type IconName } from '../../components/icons';

export type RailActionId =
  | 'income'
  | 'expense'
  | 'transfer'
  | 'windfall'
  | 'new-budget'
  | 'new-goal'
  | 'new-asset'
  | 'manage-stores'
  | 'manage-types'
  | 'manage-purposes'
  | 'recurring'
  | 'income-allocation'
  | 'add-debit-order'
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
    { id: 'windfall', label: 'Windfall', icon: 'coins' },
    { id: 'new-budget', label: 'New Budget', icon: 'budgets' },
    { id: 'new-goal', label: 'New Goal', icon: 'goals' },
    { id: 'new-asset', label: 'New Asset', icon: 'assets' },
  ],
  [
    { id: 'manage-stores', label: 'Manage Stores', icon: 'store' },
    { id: 'manage-types', label: 'Manage Card Types', icon: 'tag' },
    { id: 'manage-purposes', label: 'Manage Purposes', icon: 'list' },
  ],
  [
    { id: 'recurring', label: 'Recurring', icon: 'transactions' },
    { id: 'income-allocation', label: 'Income Allocation', icon: 'allocation' },
    { id: 'add-debit-order', label: 'Add Debit Order', icon: 'debitOrders' },
    { id: 'new-policy', label: 'New Policy', icon: 'insurance' },
  ],
];

export function DashboardRail(props: {
  // A count shown on an action's button while it is above 0.
  badges: Partial<Record<RailActionId, number>>;
  onAction: (id: RailActionId) => void;
}) {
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
              {(props.badges[action.id] ?? 0) > 0 && (
                <span class="rail-badge" aria-hidden="true">
                  {props.badges[action.id]}
                </span>
              )}
            </button>
          ))}
        </div>
      ))}
    </nav>
  );
}
