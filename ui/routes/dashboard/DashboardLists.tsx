// The content of the nine list tabs from the dashboard's snapshot and the goal list, each list
// showing at most `rows` entries.
import type { DashboardSnapshot } from '../../api/dashboardTypes';
import { ActivityList } from './ActivityList';
import { AssetsList } from './AssetsList';
import { type BillActions, BillsList } from './BillsList';
import { type BudgetActions, BudgetsList } from './BudgetsList';
import type { TabId } from './DashboardTabs';
import { DebitsList } from './DebitsList';
import { DebtsList } from './DebtsList';
import { type GoalActions, GoalsList } from './GoalsList';
import { type RecentActions, RecentList } from './RecentList';
import { TfsaPanel } from './TfsaPanel';
import './dashboardLists.css';
import type { GoalRow } from '../../api/goals';

export interface ListActions {
  recent: RecentActions;
  budgets: BudgetActions;
  goals: GoalActions;
  bills: BillActions;
  onNewAsset: () => void;
}

export function DashboardLists(props: {
  tab: TabId;
  rows: number;
  snapshot: DashboardSnapshot;
  goals: GoalRow[];
  search: string;
  actions: ListActions;
}) {
  const { snapshot, rows, actions } = props;
  const { currency, figures } = snapshot;
  switch (props.tab) {
    case 'activity':
      return <ActivityList items={snapshot.activity} rows={rows} />;
    case 'recent':
      return (
        <RecentList
          {...actions.recent}
          recent={snapshot.recent}
          rows={rows}
          search={props.search}
          currency={currency}
        />
      );
    case 'budgets':
      return (
        <BudgetsList
          {...actions.budgets}
          budgets={snapshot.budgets}
          rows={rows}
          search={props.search}
          currency={currency}
        />
      );
    case 'goals':
      return <GoalsList {...actions.goals} goals={props.goals} rows={rows} currency={currency} />;
    case 'bills':
      return <BillsList {...actions.bills} bills={snapshot.bills} rows={rows} currency={currency} />;
    case 'debits':
      return (
        <DebitsList
          debits={snapshot.debits}
          monthlyDebits={figures.monthlyDebits}
          activeOrders={figures.activeOrders}
          rows={rows}
          currency={currency}
        />
      );
    case 'assets':
      return (
        <AssetsList
          assets={snapshot.assets}
          assetTotal={figures.assetTotal}
          gainLoss={figures.assetGainLoss}
          rows={rows}
          currency={currency}
          onNew={actions.onNewAsset}
        />
      );
    case 'tfsa':
      return <TfsaPanel figures={figures} count={snapshot.tfsa.count} currency={currency} />;
    case 'debts':
      return (
        <DebtsList
          debts={snapshot.debts}
          totalOwed={figures.totalOwed}
          monthlyMinimum={figures.monthlyMinimum}
          rows={rows}
          currency={currency}
        />
      );
    default:
      return null;
  }
}
