// The typed map of every host command the pages call: arguments and answer.
import type { CurrencyInfo, ExecuteResult } from './types';
import type { ConversionResult, RateSource, RatesSnapshot } from './types';
import type {
  MessageButtons,
  MessageKind,
  OpenDialogOptions,
  SaveDialogOptions,
} from './dialog';
import type { TransactionCsvFilter } from './backup';
import type { FileStat } from './fs';
import type { BaseDir } from './path';
import type {
  AccountPurpose,
  ActivityItem,
  AllocationPreset,
  AllocationSplit,
  Asset,
  AssetRepair,
  AssetValuePoint,
  AtmOrFee,
  Budget,
  DistributionFigures,
  DistributionQuestion,
  DistributionRow,
  InsurancePolicy,
  JournalEntry,
  JournalForm,
  JournalMonthGroup,
  MedicalAidConfig,
  PresetPreview,
  Report,
  ReportRequest,
  SavingsGoal,
  SharesSaved,
  TaxSimulation,
  TfsaContribution,
  WindfallAllocation,
  WindfallPreset,
} from './types';

import type {
  TransactionDeletion,
  TransactionDocument,
  TransactionFilter,
} from './types';
import type { Account, AccountWithBalance, Transaction } from './types';
import type {
  AccountsOverview,
  CardDetail,
  CheckedSave,
  PayoffScheduleResult,
  ProjectionPeriod,
} from './types';
import type { MedicalOverview, TfsaOverview, TfsaProjection } from './types';
import type { DebitOrder, EntryLists, RecurringTransaction } from './types';
import type { RegisterChoices, RegisterFilter, RegisterRow, RegisterTotals } from './register';
import type {
  BudgetForm,
  BudgetsOverview,
  DebitOrderForm,
  DebitOrdersOverview,
  RecurringEditForm,
  RecurringOverview,
} from './planningTypes';
import type {
  ContractVsCash,
  LoanBreakdown,
  MortgageBreakdown,
  RentVsBuyAnalysis,
  RetirementProjection,
  SavedScenario,
  ScenarioLists,
  ScenarioSaved,
  ScenarioFields,
  ScenarioTool,
  TaxEstimate,
  TaxForm,
  TaxHistoryRow,
  TaxReturnEstimate,
  TaxReturnInput,
  TaxYearChoices,
  ToolFields,
  VatBreakdown,
} from './tools';
import type {
  ComparisonItem,
  GrowthAccount,
  GrowthHorizon,
  GrowthProjection,
  GrowthSlot,
  ItemComparison,
} from './comparisonTools';
import type {
  CreditAutofill,
  CreditProfile,
  CreditScoreEstimate,
  ImportDutyEstimate,
  ImportDutyForm,
  ImportDutyOptions,
} from './dutyCreditTools';
import type { TypedRates, Wallet } from './currencyTools';
import type {
  BankProfileInfo,
  CsvColumnMapping,
  ImportReviewRow,
  ParsedReceipt,
  OcrProgress,
  ParsedStatement,
} from './types';

type NoArgs = Record<string, never>;
// The file-writing commands take their bytes as the body, sent with invokeRaw, never invoke.
type RawBody = { readonly sentWithInvokeRaw: never };
type PathArgs<Options = Record<string, unknown>> = { path: string; options?: Options };

// The fields of addTransaction and updateTransaction: left out, an optional one takes its
// default (category "Other", no card, 0, false); null is stored as NULL.
export type TransactionArgs = {
  date: string;
  description: string;
  amount: number;
  type: string;
  category?: string | null;
  accountId?: number | null;
  taxAmount?: number;
  shippingAmount?: number;
  originalCurrency?: string | null;
  originalAmount?: number | null;
  rate?: number | null;
  store?: string | null;
  isAtm?: boolean;
  isFee?: boolean;
  quantity?: number | null;
  lineNote?: string | null;
  paymentMethod?: string | null;
  pointsUsed?: number;
};
export type TransferArgs = {
  date: string;
  fromAccountId: number;
  toAccountId: number;
  amount: number;
  description?: string;
};
// The dialog's fields as typed; see the core's transaction_entry.h for each default.
export type TransactionEntryArgs = {
  id?: number | null;
  type: 'income' | 'expense';
  description: string;
  date: string;
  amount: string;
  category?: string;
  accountId?: number | null;
  paymentMethod?: string | null;
  currency?: string;
  store?: string | null;
  quantity?: string;
  lineNote?: string;
  isAtm?: boolean;
  isFee?: boolean;
  breakdown?: boolean;
  tax?: string;
  shipping?: string;
  // A number, or the points field's text as typed (read by the core; unreadable counts 0).
  pointsUsed?: number | string;
  pointsEarned?: number | string;
  repeat?: boolean;
  // Whose wording the checks use: the dashboard's dialog or the register's in-row editor.
  form?: 'dialog' | 'register';
  frequency?: string;
  endDate?: string | null;
  autoConfirm?: boolean;
  isBill?: boolean;
  provider?: string | null;
};
type CardArgs = {
  name: string;
  type: string;
  color: string;
  purpose?: string | null;
  segment?: string;
};

// The fields of createRecurring and updateRecurring; left out, an optional one is null (end
// date, provider) or false (isBill).
export type RecurringArgs = {
  description: string;
  amount: number;
  type: string;
  category: string | null;
  accountId: number | null;
  frequency: string;
  autoConfirm: boolean;
  endDate?: string | null;
  isBill?: boolean;
  provider?: string | null;
};
export type DebitOrderArgs = {
  name: string;
  accountId: number;
  amount: number;
  payee: string | null;
  dayOfMonth: number;
  category: string | null;
  notes: string | null;
};

export interface Commands {
  'plugin:app|name': { args: NoArgs; result: string };
  'plugin:app|version': { args: NoArgs; result: string };
  'plugin:app|identifier': { args: NoArgs; result: string };
  'plugin:dialog|message': {
    args: { message: string; title?: string; kind?: MessageKind; buttons?: MessageButtons };
    result: string;
  };
  'plugin:data|get_setting': { args: { key: string }; result: string | null };
  'plugin:data|set_setting': { args: { key: string; value: string }; result: ExecuteResult };
  'plugin:data|delete_setting': { args: { key: string }; result: ExecuteResult };
  'plugin:data|list_currencies': { args: NoArgs; result: CurrencyInfo[] };
  'plugin:data|parse_money_text': { args: { text: string }; result: number | null };
  'plugin:data|parse_positive_amount': { args: { text: string }; result: number | null };
  'plugin:data|today_string': { args: NoArgs; result: string };
  'plugin:data|current_month_string': { args: NoArgs; result: string };
  'plugin:fs|exists': { args: PathArgs; result: boolean };
  'plugin:fs|mkdir': { args: PathArgs<{ recursive?: boolean }>; result: null };
  'plugin:fs|stat': { args: PathArgs; result: FileStat };
  'plugin:fs|read_file': { args: PathArgs; result: Uint8Array };
  'plugin:fs|read_text_file': { args: PathArgs; result: Uint8Array };
  'plugin:fs|write_file': { args: RawBody; result: null };
  'plugin:fs|write_text_file': { args: RawBody; result: null };
  'plugin:fs|remove': { args: PathArgs<{ recursive?: boolean }>; result: null };
  'plugin:dialog|open': { args: { options?: OpenDialogOptions }; result: string | string[] | null };
  'plugin:dialog|save': { args: { options?: SaveDialogOptions }; result: string | null };
  'plugin:path|resolve_directory': { args: { directory: BaseDir }; result: string };
  'plugin:path|join': { args: { paths: string[] }; result: string };
  'plugin:window|is_fullscreen': { args: { label: 'main' }; result: boolean };
  'plugin:window|set_fullscreen': { args: { label: 'main'; value: boolean }; result: null };
}

// Planning records, the activity feed and the reference lists (the data set). A key left out
// takes the operation's default; null is stored as NULL.
type Id = { id: number };
type Done = null;

export type GoalArgs = {
  name: string;
  targetAmount: number;
  targetDate: string | null;
  accountId: number | null;
  goalType?: string | null;
  priority?: 1 | 2 | 3 | null;
};

export type AssetArgs = {
  name: string;
  category: string;
  assetType: string;
  purchasePrice: number;
  purchaseDate: string;
  currentValue: number;
  accountId: number | null;
  notes: string | null;
  year: number | null;
  model: string | null;
  mileage: number | null;
  areaSqm: number | null;
  valueKnown?: boolean;
  remainingBalance?: number | null;
  monthlyPayment?: number | null;
  recurringId?: number | null;
  insuranceProvider?: string | null;
  insurancePolicy?: string | null;
  insurancePremium?: number | null;
  insuranceExpiry?: string | null;
  nextMaintenance?: string | null;
  maintenanceNote?: string | null;
};

export type PolicyArgs = {
  name: string;
  provider: string;
  policyNumber: string | null;
  policyType: string;
  monthlyPremium: number;
  annualPremium: number | null;
  coverageAmount: number | null;
  startDate: string | null;
  expiryDate: string | null;
  beneficiary: string | null;
  notes: string | null;
  assetId: number | null;
};

export type JournalArgs = {
  date: string;
  title: string;
  content: string;
  mood?: string | null;
  reminderAt?: string | null;
  reminderEnabled?: 0 | 1;
};

// The budgets page, the recurring manager and the debit-orders page. A read takes "today" from
// the core's clock unless it is given one.
export interface Commands {
  'plugin:data|budgets_overview': { args: { today?: string }; result: BudgetsOverview };
  'plugin:data|save_budget': { args: BudgetForm; result: CheckedSave };
  'plugin:data|move_budget': {
    args: Id & { toId: number; direction?: -1 | 1 };
    result: boolean;
  };
  'plugin:data|add_custom_category': { args: { name: string }; result: string };
  'plugin:data|recurring_overview': { args: { today?: string }; result: RecurringOverview };
  'plugin:data|save_recurring_edit': { args: RecurringEditForm; result: CheckedSave };
  'plugin:data|debit_orders_overview': { args: { today?: string }; result: DebitOrdersOverview };
  'plugin:data|save_debit_order': { args: DebitOrderForm; result: CheckedSave };
}

export interface Commands {
  'plugin:data|list_budgets': { args: NoArgs; result: Budget[] };
  'plugin:data|create_budget': {
    args: { category: string; monthlyLimit: number; accountId?: number | null };
    result: ExecuteResult;
  };
  'plugin:data|update_budget_limit': { args: Id & { monthlyLimit: number }; result: ExecuteResult };
  'plugin:data|set_budget_pinned': { args: Id & { pinned: boolean }; result: ExecuteResult };
  'plugin:data|reorder_budgets': { args: { ids: number[] }; result: Done };
  'plugin:data|delete_budget': { args: Id; result: ExecuteResult };

  'plugin:data|list_savings_goals': { args: NoArgs; result: SavingsGoal[] };
  'plugin:data|create_savings_goal': {
    args: GoalArgs & { manualAmount?: number };
    result: ExecuteResult;
  };
  'plugin:data|update_savings_goal': { args: Id & GoalArgs; result: ExecuteResult };
  'plugin:data|set_goal_manual_amount': { args: Id & { amount: number }; result: ExecuteResult };
  'plugin:data|set_goal_pinned': { args: Id & { pinned: boolean }; result: ExecuteResult };
  'plugin:data|reorder_savings_goals': { args: { ids: number[] }; result: Done };
  'plugin:data|delete_savings_goal': { args: Id; result: ExecuteResult };

  'plugin:data|list_assets': { args: NoArgs; result: Asset[] };
  'plugin:data|create_asset': { args: AssetArgs; result: ExecuteResult };
  'plugin:data|update_asset': { args: Id & AssetArgs; result: ExecuteResult };
  'plugin:data|set_asset_current_value': { args: Id & { value: number }; result: ExecuteResult };
  'plugin:data|delete_asset': { args: Id; result: ExecuteResult };
  'plugin:data|list_asset_value_history': { args: { assetId: number }; result: AssetValuePoint[] };
  'plugin:data|add_asset_value_history': {
    args: { assetId: number; value: number; recordedDate: string };
    result: ExecuteResult;
  };
  'plugin:data|list_asset_repairs': { args: { assetId: number }; result: AssetRepair[] };
  'plugin:data|add_asset_repair': {
    args: { assetId: number; date: string; description: string; cost: number; shop: string | null };
    result: ExecuteResult;
  };
  'plugin:data|delete_asset_repair': { args: Id; result: ExecuteResult };

  'plugin:data|list_insurance_policies': { args: NoArgs; result: InsurancePolicy[] };
  'plugin:data|create_insurance_policy': { args: PolicyArgs; result: ExecuteResult };
  'plugin:data|update_insurance_policy': { args: Id & PolicyArgs; result: ExecuteResult };
  'plugin:data|delete_insurance_policy': { args: Id; result: ExecuteResult };

  'plugin:data|list_journal_entries': { args: NoArgs; result: JournalEntry[] };
  'plugin:data|create_journal_entry': { args: JournalArgs; result: ExecuteResult };
  'plugin:data|update_journal_entry': { args: Id & JournalArgs; result: ExecuteResult };
  'plugin:data|delete_journal_entry': { args: Id; result: ExecuteResult };

  'plugin:data|list_tfsa_contributions': { args: NoArgs; result: TfsaContribution[] };
  'plugin:data|add_tfsa_contribution': {
    args: { date: string; amount: number; description?: string | null; accountId?: number | null };
    result: Done;
  };
  'plugin:data|delete_tfsa_contribution': { args: Id; result: Done };
  'plugin:data|delete_all_tfsa_contributions': { args: NoArgs; result: Done };

  'plugin:data|get_medical_aid_config': {
    args: { taxYear: string };
    result: MedicalAidConfig | null;
  };
  'plugin:data|save_medical_aid_config': {
    args: {
      taxYear: string;
      memberCount: number;
      monthlyContribution: number;
      notes: string | null;
    };
    result: ExecuteResult;
  };
  'plugin:data|delete_medical_aid_config': { args: { taxYear: string }; result: ExecuteResult };
  'plugin:data|list_tax_simulations': { args: NoArgs; result: TaxSimulation[] };
  'plugin:data|save_tax_simulation': {
    args: { label: string; taxYear: string; input: unknown; result: unknown };
    result: ExecuteResult;
  };
  'plugin:data|delete_tax_simulation': { args: Id; result: ExecuteResult };

  'plugin:data|list_windfall_presets': { args: NoArgs; result: WindfallPreset[] };
  'plugin:data|create_windfall_preset': {
    args: { name: string; allocations: WindfallAllocation[] };
    result: Done;
  };
  'plugin:data|delete_windfall_preset': { args: Id; result: Done };
  'plugin:data|list_allocation_presets': { args: NoArgs; result: AllocationPreset[] };
  'plugin:data|create_allocation_preset': {
    args: { name: string; splits: AllocationSplit[] };
    result: Done;
  };
  'plugin:data|update_allocation_preset': {
    args: Id & { name: string; splits: AllocationSplit[] };
    result: Done;
  };
  'plugin:data|delete_allocation_preset': { args: Id; result: Done };
  'plugin:data|distribution_figures': { args: DistributionQuestion; result: DistributionFigures };
  'plugin:data|distribute_funds': {
    args: { sourceAccountId: number; rows: DistributionRow[]; note: string; balance: number };
    result: SharesSaved;
  };
  'plugin:data|allocate_windfall': {
    args: { landedAccountId: number | null; amount: string; rows: DistributionRow[] };
    result: SharesSaved;
  };
  'plugin:data|save_windfall_preset': {
    args: { name: string; amount: string; rows: DistributionRow[] };
    result: { checkMessage: string | null };
  };
  'plugin:data|allocation_previews': { args: { amount: number }; result: PresetPreview[] };
  'plugin:data|apply_allocation': {
    args: {
      presetId: number;
      sourceAccountId: number;
      amount: number;
      date: string;
      incomeId?: number;
    };
    result: { moved: number; accounts: number };
  };
  'plugin:data|allocation_percent_total': {
    args: { splits: DistributionRow[] };
    result: { total: number };
  };
  'plugin:data|save_allocation_preset': {
    args: { id: number | null; name: string; splits: DistributionRow[] };
    result: { checkMessage: string | null; created: boolean };
  };

  'plugin:data|list_dismissed_alert_keys': { args: NoArgs; result: string[] };
  'plugin:data|dismiss_alert': { args: { key: string }; result: ExecuteResult };

  'plugin:data|build_activity_feed': { args: NoArgs; result: ActivityItem[] };

  'plugin:data|parse_string_list': { args: { text: string | null }; result: string[] };
  'plugin:data|merge_categories': {
    args: { listA: string[]; listB?: (string | null)[] };
    result: string[];
  };
  'plugin:data|merge_stores': {
    args: { listA: (string | null)[]; listB: (string | null)[] };
    result: string[];
  };
  'plugin:data|entry_lists': { args: { withBudgetCategories: boolean }; result: EntryLists };
  'plugin:data|is_known_store': { args: { name: string; customStores: string[] }; result: boolean };
  'plugin:data|store_choices': {
    args: { customStores: string[]; inUse: (string | null)[] };
    result: { name: string; known: boolean }[];
  };
  'plugin:data|merge_purposes': { args: { customPurposes: string[] }; result: AccountPurpose[] };
  'plugin:data|purpose_label': {
    args: { value: string | null; customPurposes?: string[] };
    result: string | null;
  };
  'plugin:data|detect_atm_or_fee': { args: { description: string }; result: AtmOrFee };
  'plugin:data|category_for_atm_fee': {
    args: { isAtm: boolean; isFee: boolean };
    result: string | null;
  };
  'plugin:data|suggest_category': { args: { description: string }; result: string | null };
  'plugin:data|guess_entry': {
    args: { description: string; isAtm: boolean; isFee: boolean; flagsTouched: boolean };
    result: AtmOrFee & { category: string | null };
  };
  'plugin:data|counts_as_spending': {
    args: { transaction: { type: string; is_atm?: boolean | number } };
    result: boolean;
  };
  'plugin:data|title_case': { args: { text: string }; result: string };

  'plugin:finance|fetch_rate': { args: { from: string; to: string }; result: number };
  'plugin:finance|convert_amount': {
    args: { amount: number; from: string; to: string };
    result: ConversionResult;
  };
  'plugin:finance|get_rates_snapshot': {
    args: { base: string; force?: boolean };
    result: { snapshot: RatesSnapshot; source: RateSource };
  };
  'plugin:finance|read_rates_cache': { args: NoArgs; result: RatesSnapshot | null };
  'plugin:finance|offline_rates_message': { args: NoArgs; result: string };
  'plugin:finance|converter_currencies': { args: NoArgs; result: string[] };
  'plugin:finance|rates_network_changed': { args: { online: boolean }; result: null };
  'plugin:finance|rates_window_focused': { args: NoArgs; result: null };

  'plugin:data|list_accounts': { args: NoArgs; result: Account[] };
  'plugin:data|list_accounts_with_balances': { args: NoArgs; result: AccountWithBalance[] };
  'plugin:data|create_account': {
    args: CardArgs & { startingBalance?: number };
    result: ExecuteResult;
  };
  'plugin:data|update_account': { args: Id & CardArgs; result: ExecuteResult };
  'plugin:data|set_account_purpose': {
    args: Id & { purpose: string | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_color': { args: Id & { color: string }; result: ExecuteResult };
  'plugin:data|set_account_interest': {
    args: Id & { rate: number | null; interestType: string; compoundFrequency: string };
    result: ExecuteResult;
  };
  'plugin:data|set_account_credit_monthly_payment': {
    args: Id & { amount: number | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_card_expiry': {
    args: Id & { date: string | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_overdraft_limit': {
    args: Id & { limit: number | null };
    result: ExecuteResult;
  };
  'plugin:data|set_account_credit_terms': {
    args: Id & {
      creditLimit: number | null;
      minPaymentAmount: number | null;
      minPaymentDueDate: string | null;
    };
    result: null;
  };
  'plugin:data|set_account_spending_limit': { args: Id & { limit: number | null }; result: null };
  'plugin:data|set_account_hidden': { args: Id & { hidden: boolean }; result: ExecuteResult };
  'plugin:data|set_account_loyalty': {
    args: Id & {
      program: string | null;
      points: number;
      expiry: string | null;
      conversionRate: number;
    };
    result: ExecuteResult;
  };
  'plugin:data|delete_account_cascade': { args: Id; result: { deletedFilePaths: string[] } };
  // Every row at once (plugin:data|list_transactions) is for export and backup, and is left out
  // of this map so that no page can call it: pages read bounded lists.
  'plugin:data|list_transactions_page': {
    args: { limit?: number | null; offset?: number; filter?: TransactionFilter };
    result: Transaction[];
  };
  'plugin:data|add_transaction': {
    args: TransactionArgs & { pointsEarned?: number };
    result: ExecuteResult;
  };
  'plugin:data|update_transaction': { args: Id & TransactionArgs; result: ExecuteResult };
  'plugin:data|delete_transaction': { args: Id; result: TransactionDeletion };
  'plugin:data|delete_transactions': {
    args: { ids: number[] };
    result: TransactionDeletion | null;
  };
  'plugin:data|create_transfer': { args: TransferArgs; result: { transferPairId: string } };
  'plugin:data|list_transfer_legs': { args: { pairId: string | number }; result: Transaction[] };
  'plugin:data|update_transfer': {
    args: TransferArgs & { pairId: string | number };
    result: { transferPairId: string; deletedFilePaths: string[] };
  };
  'plugin:data|delete_transfer_pair': {
    args: { pairId: string | number };
    result: TransactionDeletion;
  };
  'plugin:data|list_documents': {
    args: { transactionId: number };
    result: TransactionDocument[];
  };
  'plugin:data|add_document': {
    args: {
      transactionId: number;
      filename: string;
      originalName: string;
      mimeType: string;
      fileSize: number;
      filePath: string;
    };
    result: null;
  };
  'plugin:data|delete_document': { args: Id; result: string };

  'plugin:data|list_recurring': { args: NoArgs; result: RecurringTransaction[] };
  'plugin:data|create_recurring': {
    args: RecurringArgs & { nextDueDate: string };
    result: number | ExecuteResult;
  };
  'plugin:data|update_recurring': { args: Id & RecurringArgs; result: ExecuteResult };
  'plugin:data|set_recurring_active': { args: Id & { active: boolean }; result: ExecuteResult };
  'plugin:data|delete_recurring': { args: Id; result: ExecuteResult };
  'plugin:data|advance_due_date': { args: { date: string; frequency: string }; result: string };
  'plugin:data|process_due_recurring': { args: NoArgs; result: RecurringTransaction[] };
  'plugin:data|confirm_recurring_now': { args: Id & { nextDate: string }; result: null };
  'plugin:data|skip_recurring': { args: Id & { nextDate: string }; result: null };
  'plugin:data|list_debit_orders': { args: NoArgs; result: DebitOrder[] };
  'plugin:data|create_debit_order': { args: DebitOrderArgs; result: null };
  'plugin:data|update_debit_order': {
    args: Id & DebitOrderArgs & { isActive: boolean };
    result: null;
  };
  'plugin:data|delete_debit_order': { args: Id; result: null };
  'plugin:data|next_debit_date': { args: { dayOfMonth: number; from?: string }; result: string };
  'plugin:data|mark_debit_order_debited': { args: Id & { nextDebit: string }; result: null };
}

// The cards pages: their reads and the checked saves of the detail page's forms, which take the
// fields as typed. The finance library's calculators that the detail page draws with.
export interface Commands {
  'plugin:data|accounts_overview': { args: { customPurposes: string[] }; result: AccountsOverview };
  'plugin:data|card_detail': { args: Id & { customPurposes: string[] }; result: CardDetail };
  'plugin:data|loyalty_points_value': {
    args: { points: number; conversionRate: number };
    result: number;
  };
  'plugin:data|save_overdraft_limit': { args: Id & { limit: string }; result: CheckedSave };
  'plugin:data|save_credit_settings': {
    args: Id & {
      creditLimit: string;
      minPaymentAmount: string;
      minPaymentDueDate: string;
      spendingLimit: string;
    };
    result: CheckedSave;
  };
  'plugin:data|save_interest_rate': {
    args: Id & { rate: string; interestType: string; compoundFrequency: string };
    result: CheckedSave;
  };
  'plugin:data|save_monthly_payment': { args: Id & { amount: string }; result: CheckedSave };
  'plugin:data|save_loyalty_info': {
    args: Id & { program: string; points: string; expiry: string; conversionRate: string };
    result: CheckedSave;
  };

  'plugin:finance|projection_periods': { args: NoArgs; result: ProjectionPeriod[] };
  'plugin:finance|project_growth': {
    args: {
      principal: number;
      ratePercent: number;
      years: number;
      mode: string;
      frequency: string;
      contributionPerPeriod?: number;
    };
    result: number | null;
  };
  'plugin:finance|daily_interest': {
    args: { balance: number; ratePercent: number };
    result: number | null;
  };
  'plugin:finance|hourly_interest': {
    args: { balance: number; ratePercent: number };
    result: number | null;
  };
  'plugin:finance|effective_annual_rate': {
    args: { nominalPercent: number; frequency: string };
    result: number | null;
  };
  'plugin:finance|payoff_schedule': {
    args: { balance: number; annualRatePercent: number; monthlyPayment: number };
    result: PayoffScheduleResult;
  };
}

// The PIN lock and the notifications.
import type { AppAlert } from './types';

export interface Commands {
  'plugin:pin|is_pin_set': { args: NoArgs; result: boolean };
  'plugin:pin|verify_pin': { args: { pin: string }; result: boolean };
  'plugin:pin|set_pin': { args: { pin: string }; result: null };
  'plugin:pin|change_pin': { args: { oldPin: string; newPin: string }; result: boolean };
  'plugin:pin|remove_pin': { args: { pin: string }; result: boolean };
  'plugin:pin|set_pin_form': {
    args: { newPin: string; confirmPin: string };
    result: { checkMessage: string | null };
  };
  'plugin:pin|change_pin_form': {
    args: { currentPin: string; newPin: string; confirmPin: string };
    result: { checkMessage: string | null };
  };
  'plugin:pin|remove_pin_form': {
    args: { currentPin: string };
    result: { checkMessage: string | null };
  };
  'plugin:backup|export_full_backup': { args: NoArgs; result: boolean };
  'plugin:backup|restore_backup': { args: NoArgs; result: boolean };
  'plugin:backup|export_transactions_csv': { args: TransactionCsvFilter; result: boolean };
  'plugin:backup|reset_all_data': { args: NoArgs; result: boolean };
  'plugin:alerts|refresh_alerts': { args: NoArgs; result: AppAlert[] };
  'plugin:alerts|dismiss_alert': { args: { key: string }; result: null };
}

// The dashboard's card editing: the new-card form, the strip's badges and the user's own card
// types, purposes and saved colours.
import type { AccountType, CardBadges, CustomCardLists, CustomList, NewCardFields } from './types';

export interface Commands {
  'plugin:data|create_card': {
    args: Partial<NewCardFields>;
    result: { checkMessage: string | null; id: number | null };
  };
  'plugin:data|list_card_badges': { args: NoArgs; result: CardBadges[] };
  'plugin:data|read_custom_card_lists': { args: NoArgs; result: CustomCardLists };
  'plugin:data|add_custom_account_type': {
    args: { name: string };
    result: CustomList<AccountType>;
  };
  'plugin:data|remove_custom_account_type': {
    args: { name: string };
    result: CustomList<AccountType>;
  };
  'plugin:data|add_custom_account_purpose': {
    args: { name: string };
    result: CustomList<AccountPurpose>;
  };
  'plugin:data|remove_custom_account_purpose': {
    args: { name: string };
    result: CustomList<AccountPurpose> & { clearedCardIds: number[] };
  };
  'plugin:data|save_custom_account_color': { args: { color: string }; result: string[] };
  'plugin:data|remove_custom_account_color': { args: { color: string }; result: string[] };
  'plugin:finance|save_transaction_entry': {
    args: TransactionEntryArgs;
    result: { id: number; recurringId: number | null };
  };
  'plugin:finance|check_transaction_entry': { args: TransactionEntryArgs; result: string | null };
  'plugin:finance|entry_rate': { args: TransactionEntryArgs; result: number | null };
  'plugin:finance|warn_budget_after_expense': {
    args: {
      date: string;
      accountId: number | null;
      category: string;
      segment?: string;
      selectedAccountId?: number | null;
    };
    result: string | null;
  };
}

// Attachments: reached by document id; the stored paths stay in the core.
export interface Commands {
  'plugin:data|register_page': {
    args: { filter: RegisterFilter; offset: number; limit: number };
    result: RegisterRow[];
  };
  'plugin:data|register_totals': { args: { filter: RegisterFilter }; result: RegisterTotals };
  'plugin:data|register_choices': { args: NoArgs; result: RegisterChoices };
  'plugin:data|count_selected_in_filter': {
    args: { filter: RegisterFilter; ids: number[] };
    result: number;
  };
  'plugin:data|delete_selected_in_filter': {
    args: { filter: RegisterFilter; ids: number[] };
    result: { deleted: number; deletedFilePaths: string[] };
  };
  'plugin:data|remove_document': { args: Id; result: null };
  'plugin:data|read_document': { args: Id; result: Uint8Array };
  'plugin:attachments|attach_document': {
    args: { transactionId: number; path: string };
    result: TransactionDocument;
  };
}

// The tax-free savings and medical aid pages: figures for today (the core's clock); the forms'
// fields go as typed.
export interface Commands {
  'plugin:tfsa|tfsa_overview': { args: NoArgs; result: TfsaOverview };
  'plugin:tfsa|log_tfsa_contribution': {
    args: { date: string; amount: string; description: string; accountId: number | null };
    result: CheckedSave & { amount: number | null };
  };
  'plugin:tfsa|save_tfsa_limits': {
    args: { annualLimit: string; lifetimeLimit: string };
    result: CheckedSave;
  };
  'plugin:tfsa|tfsa_projection': {
    args: { principal: number; rate: string; frequency: string; monthly: string };
    result: TfsaProjection;
  };
  'plugin:medical|medical_overview': {
    args: { taxYear?: string; members?: number; contribution?: string };
    result: MedicalOverview;
  };
  'plugin:medical|save_medical_aid': {
    args: { taxYear: string; members: number; contribution: string; notes: string };
    result: ExecuteResult;
  };
}

// The tools page: calculators (fields as typed), saved scenarios, the tax estimator.
export interface Commands {
  'plugin:tools|installment': { args: ToolFields; result: ContractVsCash | null };
  'plugin:tools|vat': { args: ToolFields; result: VatBreakdown | null };
  'plugin:tools|mortgage': { args: ToolFields; result: MortgageBreakdown | null };
  'plugin:tools|rent_vs_buy': { args: ToolFields; result: RentVsBuyAnalysis | null };
  'plugin:tools|retirement': { args: ToolFields; result: RetirementProjection | null };
  'plugin:tools|loan': { args: ToolFields; result: LoanBreakdown | null };
  'plugin:tools|list_scenarios': { args: NoArgs; result: ScenarioLists };
  'plugin:tools|save_scenario': {
    args: { tool: ScenarioTool; fields: ScenarioFields };
    result: ScenarioSaved;
  };
  'plugin:tools|delete_scenario': {
    args: { tool: ScenarioTool; id: number };
    result: SavedScenario[];
  };
  'plugin:tools|tax_estimate': { args: TaxForm; result: TaxEstimate };
  'plugin:tools|tax_year_choices': { args: NoArgs; result: TaxYearChoices };
  'plugin:tools|income_for_frequency': {
    args: { income: string; frequency: TaxForm['frequency'] };
    result: string;
  };
  'plugin:tools|tax_history': { args: NoArgs; result: TaxHistoryRow[] };
  'plugin:tools|save_tax_simulation': {
    args: {
      label: string;
      frequency: TaxForm['frequency'];
      currency: string;
      income: string;
      input: TaxReturnInput;
      result: TaxReturnEstimate;
    };
    result: TaxHistoryRow[];
  };
  'plugin:tools|compare_items': {
    args: { a: ComparisonItem; b: ComparisonItem };
    result: ItemComparison;
  };
  'plugin:tools|growth_accounts': { args: NoArgs; result: GrowthAccount[] };
  'plugin:tools|growth_projection': {
    args: { slots: GrowthSlot[]; horizonYears: GrowthHorizon };
    result: GrowthProjection | null;
  };
  'plugin:tools|import_duty_options': { args: NoArgs; result: ImportDutyOptions };
  'plugin:tools|import_duty': { args: ImportDutyForm; result: ImportDutyEstimate | null };
  'plugin:tools|credit_score': { args: CreditProfile; result: CreditScoreEstimate | null };
  'plugin:tools|credit_autofill': { args: NoArgs; result: CreditAutofill };
  'plugin:tools|convert': {
    args: { amount: string; from: string; to: string };
    result: ConversionResult;
  };
  'plugin:tools|wallet_load': { args: NoArgs; result: Wallet };
  'plugin:tools|wallet_compute': { args: { rates: TypedRates }; result: Wallet };
  'plugin:tools|wallet_add_holding': { args: { currency: string; amount: string }; result: Wallet };
  'plugin:tools|wallet_set_holding': { args: { currency: string; amount: string }; result: Wallet };
  'plugin:tools|wallet_remove_holding': { args: { currency: string }; result: Wallet };
  'plugin:tools|wallet_clear_holdings': { args: NoArgs; result: Wallet };
  'plugin:tools|wallet_save_rates': { args: { rates: TypedRates }; result: Wallet };
  'plugin:tools|wallet_update_rates': {
    args: NoArgs;
    result: Wallet & { source: RateSource };
  };
}

// The statement and receipt import: the rules and the commit are the core's.
export interface Commands {
  'plugin:import|bank_profiles': { args: NoArgs; result: BankProfileInfo[] };
  'plugin:import|read_statement_csv': {
    args: { path: string; bankId: string };
    result: ParsedStatement;
  };
  'plugin:import|statement_review_rows': {
    args: {
      rows: string[][];
      mapping: Partial<CsvColumnMapping>;
      profileId: string;
      accountId: number | null;
    };
    result: ImportReviewRow[];
  };
  'plugin:import|commit_import': { args: { rows: ImportReviewRow[] }; result: { count: number } };
  'plugin:import|parse_receipt_text': {
    args: { text: string; confidence: number };
    result: ParsedReceipt;
  };
  'plugin:import|guess_import_category': { args: { text: string }; result: string };
  'plugin:import|scan_receipt': { args: { path: string }; result: ParsedReceipt };
  'plugin:import|receipt_scan_progress': { args: NoArgs; result: OcrProgress };
  'plugin:import|combine_receipts': { args: { receipts: ParsedReceipt[] }; result: ParsedReceipt };
  'plugin:import|receipt_review_rows': {
    args: { receipt: ParsedReceipt; accountId: number | null };
    result: ImportReviewRow[];
  };
}

// The dashboard's own reads over every transaction; `today` defaults to the core's clock.
import type { CashFlowForecast, SubscriptionOverview } from './types';
import type { DashboardLoad, DashboardRequest, DashboardSnapshot } from './dashboardTypes';

export interface Commands {
  'plugin:dashboard|detect_subscriptions': {
    args: { today?: string };
    result: SubscriptionOverview;
  };
  'plugin:dashboard|build_forecast': { args: { today?: string }; result: CashFlowForecast };
  'plugin:dashboard|load_dashboard': { args: DashboardRequest; result: DashboardLoad };
  'plugin:dashboard|read_dashboard': { args: DashboardRequest; result: DashboardSnapshot };
}

// The debt planner and the goals page: figures for today (the core's clock); the forms' fields
// go as typed.
import type {
  DebtPlan,
  GoalFields,
  GoalsOverview,
  PayoffEvent,
  PayoffEventForm,
  PayoffScenario,
  PayoffStrategy,
  WorkingEvent,
} from './types';

export interface Commands {
  'plugin:debts|debt_planner': {
    args: {
      strategy: PayoffStrategy;
      extraPayment: string;
      events: WorkingEvent[];
      scenarios: PayoffScenario[];
    };
    result: DebtPlan;
  };
  'plugin:debts|new_payoff_event': { args: PayoffEventForm; result: PayoffEvent | null };
  'plugin:debts|new_payoff_scenario': {
    args: { name: string; events: WorkingEvent[]; saved: number };
    result: PayoffScenario | null;
  };
  'plugin:goals|goals_overview': { args: NoArgs; result: GoalsOverview };
  'plugin:goals|save_goal': { args: GoalFields; result: CheckedSave & { id: number | null } };
  'plugin:goals|save_goal_progress': { args: Id & { amount: string }; result: CheckedSave };
  'plugin:goals|move_goal': { args: Id & { toId: number }; result: boolean };
}

// The asset register and insurance pages: figures for today (the core's clock); the dialogs'
// fields go as typed.
import type {
  AssetFields,
  AssetFilter,
  AssetRegister,
  InsuranceOverview,
  PolicyFields,
  PolicyFilter,
  RepairFields,
  SaveAnswer,
} from './assets';

export interface Commands {
  'plugin:assets|asset_register': { args: { filter: AssetFilter }; result: AssetRegister };
  'plugin:assets|save_asset': { args: AssetFields & { id?: number }; result: SaveAnswer };
  'plugin:assets|update_asset_value': {
    args: { id: number; value: string };
    result: { saved: boolean; changed: boolean };
  };
  'plugin:assets|add_repair': {
    args: RepairFields & { assetId: number };
    result: { saved: boolean };
  };
  'plugin:assets|insurance_overview': {
    args: { filter: PolicyFilter };
    result: InsuranceOverview;
  };
  'plugin:assets|save_policy': { args: PolicyFields & { id?: number }; result: SaveAnswer };
}

// The journal and reports pages.
export interface Commands {
  'plugin:journal|journal_groups': { args: NoArgs; result: JournalMonthGroup[] };
  'plugin:journal|save_journal_entry': {
    args: JournalForm;
    result: { checkMessage: string | null; id: number | null };
  };
  'plugin:reports|compute_report': { args: ReportRequest; result: Report };
}
