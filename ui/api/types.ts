// Records shared by the pages. Table records carry their table's column names; flags that the
// core answers as booleans are typed so.

export interface CurrencyInfo {
  code: string;
  label: string;
  locale: string;
}

export interface ExecuteResult {
  lastInsertId: number;
  rowsAffected: number;
}

// One `accounts` row (a card).
export interface Account {
  id: number;
  name: string;
  type: string;
  color: string;
  starting_balance: number;
  interest_rate: number | null;
  interest_type: string;
  compound_frequency: string;
  credit_monthly_payment: number | null;
  purpose: string | null;
  overdraft_limit: number | null;
  credit_limit: number | null;
  min_payment_amount: number | null;
  min_payment_due_date: string | null;
  spending_limit: number | null;
  created_at: string;
  card_expiry_date: string | null;
  hidden: boolean;
  loyalty_program: string | null;
  loyalty_points: number;
  points_expiry: string | null;
  points_conversion_rate: number;
  segment: string;
}

export interface AccountWithBalance extends Account {
  balance: number;
}

// One `transactions` row. `amount` is signed: income positive, expense negative.
export interface Transaction {
  id: number;
  date: string;
  description: string;
  amount: number;
  type: 'income' | 'expense' | 'transfer';
  category: string | null;
  account_id: number | null;
  transfer_pair_id: string | null;
  tax_amount: number;
  shipping_amount: number;
  original_currency: string | null;
  original_amount: number | null;
  exchange_rate: number | null;
  store: string | null;
  is_atm: boolean;
  is_fee: boolean;
  quantity: number | null;
  line_note: string | null;
  payment_method: string | null;
  points_used: number;
  points_earned: number;
  created_at: string;
}

// Planning records. Flags the core answers as booleans are typed so; the journal's
// `reminder_enabled` stays 0 or 1.

// A monthly limit for one category, on one card or (account_id null) on all cards.
export interface Budget {
  id: number;
  category: string;
  monthly_limit: number;
  account_id: number | null;
  sort_order: number;
  pinned: boolean;
  created_at: string | null;
}

export interface SavingsGoal {
  id: number;
  name: string;
  target_amount: number;
  target_date: string | null;
  account_id: number | null;
  manual_amount: number;
  pinned: boolean;
  sort_order: number;
  created_at: string | null;
  goal_type: string | null;
  priority: 1 | 2 | 3 | null;
}

export interface Asset {
  id: number;
  name: string;
  category: 'appreciating' | 'depreciating' | string;
  asset_type: string;
  purchase_price: number;
  purchase_date: string;
  current_value: number;
  account_id: number | null;
  notes: string | null;
  year: number | null;
  model: string | null;
  mileage: number | null;
  area_sqm: number | null;
  value_known: boolean;
  remaining_balance: number | null;
  monthly_payment: number | null;
  recurring_id: number | null;
  insurance_provider: string | null;
  insurance_policy: string | null;
  insurance_premium: number | null;
  insurance_expiry: string | null;
  next_maintenance: string | null;
  maintenance_note: string | null;
  created_at: string | null;
  updated_at: string | null;
}

export interface AssetValuePoint {
  id: number;
  value: number;
  recorded_date: string;
}

export interface AssetRepair {
  id: number;
  asset_id: number;
  date: string;
  description: string;
  cost: number;
  shop: string | null;
  created_at: string | null;
}

export interface InsurancePolicy {
  id: number;
  name: string;
  provider: string;
  policy_number: string | null;
  policy_type: string;
  monthly_premium: number;
  annual_premium: number | null;
  coverage_amount: number | null;
  start_date: string | null;
  expiry_date: string | null;
  beneficiary: string | null;
  notes: string | null;
  asset_id: number | null;
  created_at: string | null;
  updated_at: string | null;
}

export interface JournalEntry {
  id: number;
  date: string;
  title: string;
  content: string;
  mood: string | null;
  created_at: string | null;
  reminder_at: string | null;
  reminder_enabled: 0 | 1;
}

export interface TfsaContribution {
  id: number;
  date: string;
  amount: number;
  description: string | null;
  account_id: number | null;
  created_at: string | null;
}

export interface MedicalAidConfig {
  id: number;
  tax_year: string;
  member_count: number;
  monthly_contribution: number;
  notes: string | null;
  created_at: string | null;
  updated_at: string | null;
}

// `input_json` and `result_json` are JSON text, parsed by the caller.
export interface TaxSimulation {
  id: number;
  label: string;
  tax_year: string;
  input_json: string;
  result_json: string;
  created_at: string | null;
}

export interface WindfallAllocation {
  accountId: number;
  percent: number;
}

export interface WindfallPreset {
  id: number;
  name: string;
  allocations: WindfallAllocation[];
  created_at: string | null;
}

export interface AllocationSplit {
  accountId: number;
  percent?: number;
  amount?: number;
}

export interface AllocationPreset {
  id: number;
  name: string;
  splits: AllocationSplit[];
  created_at: string | null;
}

// A destination row of the distribute and windfall dialogs, and a split in the allocation
// preset editor: the card (none until chosen), how the value reads, and the value as typed.
export type ShareMode = 'percent' | 'amount';

export interface DistributionRow {
  accountId: number | null;
  mode: ShareMode;
  value: string;
}

export type DistributionQuestion =
  | { kind: 'distribute'; sourceAccountId: number | null; rows: DistributionRow[] }
  | { kind: 'windfall'; landedAccountId: number | null; amount: string; rows: DistributionRow[] };

// The figures the distribute and windfall dialogs show while the user types.
export interface DistributionFigures {
  // The source card's balance, or the amount received.
  base: number;
  totalPercent: number;
  remainingPercent: number;
  totalMoved: number;
  remainingAmount: number;
  ready: boolean;
  // Above 100 %: the meter marked over, the percent rows' mode buttons locked.
  over: boolean;
  // 100 % or more: no further destination.
  full: boolean;
  warning: string | null;
  rows: { percent: number; amount: number; valid: boolean }[];
}

// A save's answer: the failed check's text (nothing written), else null.
export interface SharesSaved {
  checkMessage: string | null;
  transfers: number;
  base: number;
}

export interface AllocationLine {
  accountId: number;
  accountName: string;
  accountColor: string;
  amount: number;
  percent: number;
  fixed: boolean;
}

export interface AllocationPreview {
  total: number;
  lines: AllocationLine[];
  unallocated: number;
}

export interface PresetPreview {
  id: number;
  name: string;
  splits: AllocationSplit[];
  preview: AllocationPreview;
}

export type ActivityType =
  | 'transfer'
  | 'distribution'
  | 'budget'
  | 'goal'
  | 'asset'
  | 'card'
  | 'insurance'
  | 'debit_order';

export type ActivityIcon =
  | 'arrows'
  | 'barChart'
  | 'flag'
  | 'plusCircle'
  | 'card'
  | 'shieldCheck'
  | 'clipboardCheck';

// One line of the recent-activity list. `id` is a transfer's pair key (text) or, for a created
// record, a negative number; `icon` names the drawing in ACTIVITY_ICONS.
export interface ActivityItem {
  id: string | number;
  type: ActivityType;
  date: string;
  description: string;
  details: string;
  icon: ActivityIcon;
}

export interface AccountPurpose {
  value: string;
  label: string;
}

export interface AtmOrFee {
  isAtm: boolean;
  isFee: boolean;
}

// Where a rate came from: an answer fetched for this question, or the saved snapshot.
export type RateSource = 'live' | 'cache';

// The saved answer of the exchange-rate service: units of each code per one `base`.
export interface RatesSnapshot {
  base: string;
  rates: Record<string, number>;
  fetchedAt: string;
  asOf: string;
}

export interface ConversionResult {
  rate: number;
  converted: number;
  fetchedAt: string;
  source: RateSource;
}

// One attachment row: the file stored for a transaction (`file_size` in bytes).
export interface TransactionDocument {
  id: number;
  transaction_id: number;
  filename: string;
  original_name: string;
  mime_type: string;
  file_size: number;
  file_path: string;
  created_at: string;
}

// A register filter; a field applies only when it is set and not empty or 0.
// The names the entry dialogs choose from; a store that is not `known` is kept only by use.
export interface EntryLists {
  categories: string[];
  stores: { name: string; known: boolean }[];
  customCategories: string[];
  customStores: string[];
}

export interface TransactionFilter {
  accountId?: number | null;
  type?: string | null;
  from?: string | null;
  to?: string | null;
  search?: string | null;
}

// What deleting transactions answers: the DELETE's result and the stored files of the attachment
// rows that went with them, to remove now that the deletion has committed.
export interface TransactionDeletion extends ExecuteResult {
  deletedFilePaths: string[];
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
}

// The cards pages' figures, computed by the core.

// One card in a net-worth list.
export interface NetWorthLine {
  id: number;
  name: string;
  color: string;
  balance: number;
}

// What the cards that are not hidden hold and owe; hidden cards count in none of it.
export interface NetWorthSplit {
  netWorth: number;
  assets: NetWorthLine[];
  liabilities: NetWorthLine[];
  totalAssets: number;
  totalLiabilities: number;
  hiddenCount: number;
}

// A card with its type in title case and its purpose's label (null without a purpose).
export interface CardTile {
  card: AccountWithBalance;
  typeLabel: string;
  purposeLabel: string | null;
}

export interface AccountsOverview {
  tiles: CardTile[];
  breakdown: NetWorthSplit;
}

// How full a meter is drawn: primary, amber or the negative colour.
export type MeterLevel = 'normal' | 'warning' | 'over';

export interface CardFigures {
  owed: number;
  overdraftUsed: number | null;
  overdraftLevel: MeterLevel;
  creditAvailable: number;
  creditUtilisation: number;
  creditLevel: MeterLevel;
  spentThisMonth: number;
  spendingUsed: number | null;
}

// One card (null for an unknown id) with its neighbours in the cards' order.
export interface CardDetail {
  card: CardTile | null;
  previousId: number | null;
  nextId: number | null;
  cardCount: number;
  figures: CardFigures | null;
}

// A save of a settings form: the message of the check that stopped it, null once written.
export interface CheckedSave {
  checkMessage: string | null;
}

export interface ProjectionPeriod {
  label: string;
  years: number;
}

export interface PayoffScheduleResult {
  monthsToPayoff: number | null;
  totalInterestPaid: number | null;
  totalPaid: number | null;
  paymentTooLow: boolean;
}

// One notification: `key` identifies it for dismissal, `href` is the route its row links to.
export interface AppAlert {
  key: string;
  severity: 'warning' | 'info';
  title: string;
  detail: string;
  href: string;
}

// The dashboard's card editing.

export interface AccountType {
  value: string;
  label: string;
}

// A list of the user's own names as stored, with the options a select built from it offers.
export interface CustomList<Option> {
  custom: string[];
  merged: Option[];
}

export interface CustomCardLists {
  accountTypes: CustomList<AccountType>;
  purposes: CustomList<AccountPurpose>;
  colors: string[];
}

// What a strip card shows beside its stored values. `daysLeft` is set only when the points
// expire within 30 days.
export interface CardBadges {
  id: number;
  purposeLabel: string | null;
  creditBar: { owed: number; limit: number; percent: number; level: MeterLevel } | null;
  overdraft: 'within' | 'exceeded' | null;
  loyalty: { points: number; daysLeft: number | null } | null;
}

// The "New Card / Account" form, every field as typed.
export interface NewCardFields {
  name: string;
  type: string;
  purpose: string;
  segment: 'personal' | 'business';
  loyaltyProgram: string;
  pointsBalance: string;
  pointsExpiry: string;
  startingBalance: string;
  overdraftLimit: string;
  creditLimit: string;
  minPayment: string;
  dueDate: string;
  spendingLimit: string;
  color: string;
}

// The import (ui/import): bank profiles, a read statement, review rows, a parsed receipt.
export interface BankProfileInfo {
  id: string;
  name: string;
  hint: string | null;
}

// Column indexes into the statement's headers; -1 for none.
export interface CsvColumnMapping {
  date: number;
  description: number;
  amount: number;
  debit: number;
  credit: number;
  category: number;
  type: number;
  fee: number; // bank charges beside the amounts, each read as an expense row of its own
  isDualColumn: boolean;
}

export interface ParsedStatement {
  headers: string[];
  rows: string[][];
  delimiter: string;
  // The bank the statement is read as; null for Generic.
  profile: { id: string; name: string } | null;
  mapping: CsvColumnMapping;
}

// One row of the import review. After an edit, `amount` and `quantity` hold the text typed,
// which the core reads when the rows are imported.
export interface ImportReviewRow {
  id: number;
  date: string; // "YYYY-MM-DD", or "" until the user picks one
  dateText: string; // the source's own date text
  description: string;
  amount: number | string;
  type: 'income' | 'expense';
  category: string;
  accountId: number | null;
  paymentMethod: string;
  quantity: number | string | null;
  lineNote: string | null;
  isFee: boolean; // from a statement's fee column: written as a bank fee
  selected: boolean;
}

export interface ReceiptItem {
  description: string;
  quantity: number;
  unitPrice: number;
  total: number;
}

// How far the running receipt scan has come; {done, 100} when none runs.
export interface OcrProgress {
  stage: 'loading' | 'recognizing' | 'parsing' | 'done';
  percent: number;
}

export interface ParsedReceipt {
  storeName: string;
  date: string;
  items: ReceiptItem[];
  total: number;
  subtotal: number;
  vat: number;
  confidence: number;
  rawText: string;
}

// The tax-free savings page's figures (plugin:tfsa|tfsa_overview), all worked out in the core.
export interface TfsaCard {
  id: number;
  name: string;
  color: string;
  balance: number;
}

export interface TfsaYearRow {
  key: string;
  total: number;
  limit: number | null;
  use: number;
  isOver: boolean;
  level: MeterLevel;
  isCurrent: boolean;
}

export interface TfsaContributionRow extends TfsaContribution {
  cardName: string | null;
  cardColor: string | null;
}

// One published annual limit: the first tax year it covered and the last (null: still today's).
export interface TfsaLimitSpan {
  firstKey: string;
  lastKey: string | null;
  limit: number;
}

export interface TfsaOverview {
  currency: string;
  taxYear: string;
  tableAnnualLimit: number | null;
  customAnnualLimit: number | null;
  customLifetimeLimit: number | null;
  tableLifetimeLimit: number;
  annualLimit: number | null;
  lifetimeLimit: number | null;
  contributedThisYear: number;
  lifetimeTotal: number;
  annualRemaining: number | null;
  lifetimeRemaining: number | null;
  isOverAnnual: boolean;
  isOverLifetime: boolean;
  annualUse: number;
  lifetimeUse: number;
  annualLevel: MeterLevel;
  lifetimeLevel: MeterLevel;
  linkedCard: TfsaCard | null;
  growth: number | null;
  years: TfsaYearRow[];
  contributions: TfsaContributionRow[];
  cards: TfsaCard[];
  limitHistory: TfsaLimitSpan[];
}

export interface ProjectionPoint extends ProjectionPeriod {
  value: number;
}

// The growth chart's fields as the core read them, and its points.
export interface TfsaProjection {
  rate: number;
  monthly: number;
  points: ProjectionPoint[];
}

// The medical aid page's figures for one tax year (plugin:medical|medical_overview).
export interface MedicalTransaction {
  id: number;
  date: string;
  description: string;
  store: string | null;
  amount: number;
  type: string;
  isRefund: boolean;
}

export interface MedicalMonth {
  month: string;
  total: number;
  transactions: MedicalTransaction[];
}

export interface MedicalOverview {
  currency: string;
  years: { key: string; isCurrent: boolean }[];
  taxYear: string;
  startDate: string;
  endDate: string;
  firstTwoMembers: number;
  additionalDependant: number;
  firstRateMembers: number;
  furtherRateMembers: number;
  saved: boolean;
  members: number;
  contribution: string;
  // null while the contribution's text is no number, as are the figures worked out from it.
  contributionValue: number | null;
  notes: string;
  annualCredit: number;
  monthlyCredit: number;
  effectiveMonthlyCost: number | null;
  monthsElapsed: number;
  // What was spent less refunds: below 0 when refunds were larger.
  medicalSpend: number;
  contributionsPaid: number | null;
  creditReceived: number;
  outOfPocket: number | null;
  transactionCount: number;
  months: MedicalMonth[];
}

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
  daysBetween: number[];
  // The median gap in whole days.
  averageDays: number;
  linkedRecurringId: number | null;
  // Oldest first, as the detector read them.
  transactions: { id: number; date: string; description: string; amount: number }[];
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

// The debt planner (plugin:debts): the events and scenarios are the page's view state, built by
// the core; every figure is the core's.
export type PayoffStrategy = 'snowball' | 'avalanche';
export type PayoffEventKind = 'salary-increase' | 'lump-sum' | 'rate-change';

export interface PayoffEvent {
  type: PayoffEventKind;
  month: number | null;
  debtId?: number;
  newRate?: number;
  newExtraPayment?: number;
  lumpDebtId?: number;
  lumpAmount?: number;
}

export interface WorkingEvent extends PayoffEvent {
  enabled: boolean;
}

export interface PayoffScenario {
  name: string;
  events: PayoffEvent[];
  enabled: boolean;
  color: string;
}

// The event form's fields as typed.
export interface PayoffEventForm {
  kind: PayoffEventKind;
  month: string;
  newExtra: string;
  lumpAmount: string;
  newRate: string;
  debtId: number | null;
}

export interface PlannedDebt {
  id: number;
  name: string;
  balance: number;
  rate: number;
  minPayment: number;
}

// Maps keyed by the debt's id; durations are the core's words ("1y 9m").
export interface PayoffPlanFigures {
  order: number[];
  paidOffMonth: Record<string, number>;
  paidOffDuration: Record<string, string>;
  totalMonths: number;
  totalInterest: number;
  totalPaid: number;
  duration: string;
}

// What the working events save against the chosen plan (negative when they cost).
export interface WorkingPlanFigures extends PayoffPlanFigures {
  monthsSaved: number;
  interestSaved: number;
}

export interface TargetPayoff {
  months: number;
  label: string;
  extraNeeded: number;
}

export interface PayoffChartLines {
  labels: string[];
  current: number[];
  working: number[] | null;
  scenarios: { name: string; color: string; values: number[] }[];
}

export interface DebtPlan {
  currency: string;
  debts: PlannedDebt[];
  totalOwed: number;
  totalMinimums: number;
  averageRate: number;
  extra: number;
  monthlyOutflow: number;
  // The strategy this answer was worked out for.
  strategy: PayoffStrategy;
  snowball: PayoffPlanFigures;
  avalanche: PayoffPlanFigures;
  // The chosen plan against the other one.
  monthsSaved: number;
  interestSaved: number;
  working: WorkingPlanFigures | null;
  targets: TargetPayoff[];
  chart: PayoffChartLines | null;
}

// The goals page (plugin:goals): each stored goal with the goal rules' figures.
export type GoalLink = 'card' | 'missing' | 'manual';

export interface GoalRow extends SavingsGoal {
  current: number;
  progress: number;
  reached: boolean;
  daysLeft: number | null;
  link: GoalLink;
  cardName: string | null;
  cardColor: string | null;
}

export interface GoalCardChoice {
  id: number;
  name: string;
  color: string;
}

export interface GoalsOverview {
  currency: string;
  goals: GoalRow[];
  cards: GoalCardChoice[];
}

// The goal dialog's fields as typed; `id` is left out for a new goal.
export interface GoalFields {
  id?: number;
  name: string;
  targetAmount: string;
  targetDate: string;
  accountId: number | null;
  currentAmount: string;
  priority: 1 | 2 | 3 | null;
}

// The journal page: the entries in month groups, latest first.
export interface JournalMonthGroup {
  month: string;
  label: string;
  count: number;
  entries: JournalEntry[];
}

// The journal form as the user left it; the core checks it and builds the reminder.
export interface JournalForm {
  id: number | null;
  title: string;
  date: string;
  content: string;
  reminderOn: boolean;
  reminderDate: string;
  reminderTime: string;
}

// The reports page: one of the eight periods, the custom one with its own dates.
export type ReportPeriod =
  | 'today'
  | 'week'
  | '2weeks'
  | 'this-month'
  | '3mo'
  | '6mo'
  | 'this-year'
  | 'custom';

export interface ReportRequest {
  period: ReportPeriod;
  customStart: string;
  customEnd: string;
}

// A day ("YYYY-MM-DD") or a month ("YYYY-MM") of the report's charts.
export interface ReportBucket {
  key: string;
  endKey: string;
}

export interface MonthComparisonRow {
  category: string;
  last: number;
  this: number;
  // Whole per cent; null for a category not spent on last month ("new").
  change: number | null;
}

// Every figure of the reports page for one period; the per-bucket lists run with `buckets`.
export interface Report {
  start: string;
  end: string;
  dayBuckets: boolean;
  buckets: ReportBucket[];
  // Where net worth and each card stood the day before the start, when there are fewer than
  // two buckets.
  startPoint: { date: string; netWorth: number; accounts: number[] } | null;
  netWorth: number[];
  income: number[];
  expenses: number[];
  categories: { category: string; amount: number }[];
  monthVsMonth: { thisMonth: string; lastMonth: string; rows: MonthComparisonRow[] };
  accounts: { id: number; name: string; color: string; balances: number[] }[];
  hasTransactions: boolean;
}
