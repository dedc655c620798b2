// What the dashboard reads from the core in one answer: the cards, every figure over the chosen
// scope and the tab lists, each bounded. Every figure, label, state and text in it is the core's.
import type { CardLabel, RecurringRow } from './planningTypes';
import type { MeterLevel, NetWorthSplit } from './accountsPage';
import type { ActivityItem } from './activity';
import type { Asset } from './assetTypes';
import type { CardBadges } from './cardEditing';
import type { AccountWithBalance, Transaction } from './ledgerTypes';
import type { Budget, DebitOrder, RecurringTransaction } from './planningTypes';

// How often a detected subscription repeats.
export type SubscriptionFrequency = 'weekly' | 'biweekly' | 'monthly' | 'quarterly' | 'yearly';

// An expense that repeats with the same description and amount; money as absolute amounts.
export interface SubscriptionPattern {
  description: string;
  normalizedDesc: string;
  amount: number;
  count: number;
  frequency: SubscriptionFrequency;
  monthlyCost: number;
  annualCost: number;
  firstSeen: string;
  lastSeen: string;
  // The median gap in whole days.
  averageDays: number;
  linkedRecurringId: number | null;
}

// The Subscriptions tab: the patterns (highest monthly cost first) with their totals, and the
// active recurring items with the monthly total of the expense items.
export interface SubscriptionOverview {
  patterns: SubscriptionPattern[];
  totalMonthly: number;
  totalAnnual: number;
  recurring: RecurringTransaction[];
  recurringMonthlyTotal: number;
}

// One day of the cash-flow forecast; money rounded to cents.
export interface ForecastPoint {
  date: string;
  balance: number;
  income: number;
  expenses: number;
  recurringExpenses: number;
}

// A range's sums, its net and how far its last balance lies from the starting value.
export interface ForecastTotal {
  income: number;
  expenses: number;
  net: number;
  balanceChange: number;
}

// Today (day 0) to day 90, with the totals over days 0-30, 0-60 and 0-90.
export interface CashFlowForecast {
  startingValue: number;
  points: ForecastPoint[];
  totals: { days30: ForecastTotal; days60: ForecastTotal; days90: ForecastTotal };
}

export type DashboardSegment = 'all' | 'personal' | 'business';

// The scope and search the page looks through. `month` ("YYYY-MM") and `today` ("YYYY-MM-DD")
// are those the page read when it opened; left out, the core's clock gives them.
export interface DashboardRequest {
  segment?: DashboardSegment;
  selectedAccountId?: number | null;
  // Whether the strip shows hidden cards: the first tile shows a selected card only while the
  // strip shows it.
  showHidden?: boolean;
  month?: string;
  today?: string;
  search?: string;
  recentLimit?: number; // rows of the Recent tab, 0 to 200, default 100
}

export interface DashboardFigures {
  netWorth: number;
  assetCardsTotal: number;
  debtCardsTotal: number; // negative
  hiddenCount: number;
  monthIncome: number;
  monthExpenses: number;
  creditPayments: number;
  monthlyMinimum: number;
  totalOwed: number;
  selectedIncome: number;
  selectedExpenses: number;
  businessIncome: number;
  businessExpenses: number;
  businessPnl: number;
  budgetLeft: number;
  assetTotal: number;
  assetGainLoss: number;
  monthlyDebits: number;
  activeOrders: number;
  dueCount: number;
  tfsaThisYear: number;
  tfsaLifetime: number;
  annualLimit: number;
  lifetimeLimit: number;
  annualUsage: number; // per cent, unrounded, not capped
  lifetimeUsage: number;
}

// "card": drawn in the selected card's colour (`color`).
export type TileTone = 'white' | 'positive' | 'negative' | 'primary' | 'secondary' | 'card';

// A header tile; `signed` values are printed with their minus sign, the others as amounts.
export interface DashboardTile {
  label: string;
  value: number;
  tone: TileTone;
  color: string | null;
  signed: boolean;
}

export type RatioState = 'none' | 'positive' | 'secondary' | 'negative' | 'normal';

// `value` in per cent, unrounded; null when it cannot be computed (shown as "—").
export interface DashboardRatio {
  value: number | null;
  state: RatioState;
}

export interface DashboardRatios {
  savingsRate: DashboardRatio;
  expenseIncome: DashboardRatio;
  debtIncome: DashboardRatio;
}

// A Recent row: the transaction with what its line shows beside the stored values. `card` is
// null for a row without a card or whose card is gone ("Unlinked").
export interface RecentRow extends Transaction {
  isRecurringMatch: boolean;
  categoryTitle: string; // the category title-cased, "" without one
  card: CardLabel | null; // name title-cased
  itemCost: number; // absolute amount minus tax minus shipping
}

export interface RecentList {
  rows: RecentRow[]; // at most `recentLimit`, newest first
  total: number; // every selected row that passes the search
  anyTransactions: boolean; // whether the database holds a transaction at all
}

export interface BudgetMeter {
  pct: number; // 0 to 100
  state: 'over' | 'near' | null;
}

export interface DashboardBudgetRow extends Budget {
  card: CardLabel | null; // the budget's own card while it exists
  spent: number;
  meter: BudgetMeter;
  // A budget for all cards while a card is selected: its spending on every card.
  allCardsSpent: number | null;
  allCardsMeter: BudgetMeter | null;
}

export interface BudgetList {
  rows: DashboardBudgetRow[]; // budget order
  total: number; // every listed budget that passes the search
  anyBudgets: boolean; // whether any budget exists at all
}

export interface BillList {
  rows: RecurringRow[]; // active bills in list_recurring's order
  total: number;
}

export interface DebitRow extends DebitOrder {
  nextDebitDate: string; // from today by day_of_month
  dayLabel: string; // "1st", "2nd", ...
  card: CardLabel | null;
}

export interface DebitList {
  rows: DebitRow[]; // active orders by next debit date
  total: number; // every order, paused ones included
}

export interface AssetRow extends Asset {
  gain: number | null; // only when the value is known and the price is above 0
  paidShare: number | null; // per cent, only when a balance remains
}

export interface AssetList {
  rows: AssetRow[]; // newest first
  total: number;
}

export interface DebtRow {
  id: number;
  name: string;
  color: string;
  owed: number; // the absolute balance
  utilization: number | null; // per cent, unrounded, when a credit limit is set
  level: MeterLevel | null; // "over" above 80, "warning" above 50
  min_payment_amount: number | null;
  min_payment_due_date: string | null;
}

export interface DebtList {
  rows: DebtRow[]; // card order
  total: number;
}

// Every list holds at most 200 rows; `total` counts the whole list.
export interface DashboardSnapshot {
  currency: string;
  month: string; // as read for: the request's, else today's
  today: string;
  cards: AccountWithBalance[]; // every card, hidden ones included, in creation order
  badges: CardBadges[];
  breakdown: NetWorthSplit; // the cards' part of the net worth
  figures: DashboardFigures;
  tiles: DashboardTile[]; // four
  ratios: DashboardRatios;
  recent: RecentList;
  budgets: BudgetList;
  bills: BillList;
  debits: DebitList;
  assets: AssetList;
  tfsa: { count: number };
  debts: DebtList;
  activity: ActivityItem[]; // at most 50, newest first
}

// `postedCount`: the recurring items this call's posting advanced.
// The lists that follow the search and the Recent tab's number of rows.
export type SearchedLists = Pick<DashboardSnapshot, 'recent' | 'budgets'>;

export interface DashboardLoad extends DashboardSnapshot {
  postedCount: number;
}
