// The planning records (budgets, recurring items, debit orders) and what the budgets page, the
// recurring manager and the debit-orders page read from the core, in one answer each. Every
// figure, label and state in them is the core's; a read takes "today" from the core's clock
// unless it is given one.

// A monthly limit for one category, on one card or (account_id null) on all cards.
export interface Budget {
  id: number;
  category: string;
  monthly_limit: number;
  account_id: number | null;
  sort_order: number;
  pinned: boolean;
  created_at: string | null;
  version: number;
}

// One `recurring_transactions` row. `amount` is as entered; the sign comes from `type` when an
// occurrence is posted.
export interface RecurringTransaction {
  id: number;
  description: string;
  amount: number;
  type: string;
  category: string | null;
  account_id: number | null;
  frequency: string;
  next_due_date: string;
  end_date: string | null;
  auto_confirm: boolean;
  active: boolean;
  is_bill: boolean;
  provider: string | null;
  created_at: string;
  version: number;
}

// One `debit_orders` row; `amount` as entered (positive).
export interface DebitOrder {
  id: number;
  name: string;
  account_id: number;
  amount: number;
  payee: string | null;
  day_of_month: number;
  category: string | null;
  notes: string | null;
  is_active: boolean;
  last_debited: string | null;
  next_debit: string | null;
  created_at: string;
  version: number;
}

// A card as a badge or a card choice shows it.
export interface CardLabel {
  id: number;
  name: string;
  color: string;
}

export interface MonthColumn {
  key: string; // "YYYY-MM"
  label: string; // "Jan" ... "Dec"
}

// Six months of a category's spending, the last of them this month.
export interface MonthlySpending {
  spent: number;
  values: number[];
  sparkline: string; // polyline points in a 120 by 24 box
}

export interface BudgetRow extends Budget, MonthlySpending {
  card: CardLabel | null; // the budget's card while it exists
  pct: number; // the meter's width, 0 to 100
  state: 'over' | 'near' | null;
  canMoveUp: boolean;
  canMoveDown: boolean;
}

export interface UnbudgetedCategory extends MonthlySpending {
  category: string;
}

export interface BudgetsOverview {
  months: MonthColumn[];
  budgets: BudgetRow[];
  unbudgeted: UnbudgetedCategory[];
  categories: string[];
  cards: CardLabel[];
}

// Whose wording the budget dialog's checks use.
export type BudgetDialogCopy = 'page' | 'dashboard';

export interface RecurringRow extends RecurringTransaction {
  title: string; // the description in title case
  due: boolean;
  dueLabel: string | null;
}

export interface RecurringOverview {
  items: RecurringRow[];
  dueCount: number;
}

export interface DebitOrderStatus {
  kind: 'paused' | 'debited' | 'overdue' | 'due-today' | 'due-soon' | 'active';
  text: string;
}

export interface DebitOrderRow extends DebitOrder {
  card: CardLabel | null;
  nextDebitDate: string;
  dayLabel: string; // "1st", "2nd", ...
  status: DebitOrderStatus;
}

export interface DebitOrdersOverview {
  orders: DebitOrderRow[];
  totalMonthly: number;
  activeCount: number;
  pausedCount: number;
  dueThisMonth: number;
  lastProcessed: string | null;
  cards: CardLabel[];
  categories: string[];
}

// The budget dialog's fields as typed, with the budget edited as the dialog was filled.
export interface BudgetForm {
  id?: number;
  version?: number;
  category: string;
  monthlyLimit: string;
  accountId: number | null;
  dialog: BudgetDialogCopy;
}

// The recurring manager's edit view as it holds it, with the item as the view was filled.
export interface RecurringEditForm {
  id: number;
  version: number;
  description: string;
  amount: string;
  type: 'income' | 'expense';
  category: string;
  accountId: number | null;
  frequency: string;
  autoConfirm: boolean;
  endDate: string;
  isBill: boolean;
  provider: string;
}

// The debit-order dialog's fields as typed, with the order edited as the dialog was filled.
export interface DebitOrderForm {
  id?: number;
  version?: number;
  name: string;
  accountId: number | null;
  amount: string;
  payee: string;
  dayOfMonth: string;
  category: string;
  notes: string;
  isActive: boolean;
}
