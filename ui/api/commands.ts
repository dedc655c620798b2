// Every host command the pages call, each domain's part of the map composed into one: the
// names a page may mention.
import type { AccountsPageCommands } from './accountsPage';
import type { ActivityCommands } from './activity';
import type { AlertCommands } from './alerts';
import type { AppCommands } from './app';
import type { AssetCommands } from './assets';
import type { AttachmentCommands } from './attachments';
import type { BackupCommands } from './backup';
import type { BudgetCommands } from './budgets';
import type { CalculatorCommands } from './calculators';
import type { CardEditingCommands } from './cardEditing';
import type { ComparisonToolCommands } from './comparisonTools';
import type { CurrencyToolCommands } from './currencyTools';
import type { DashboardCommands } from './dashboard';
import type { DebitOrderCommands } from './debitOrders';
import type { DebtCommands } from './debts';
import type { DialogCommands } from './dialog';
import type { DismissedAlertCommands } from './dismissedAlerts';
import type { DistributionCommands } from './distribution';
import type { DutyCreditToolCommands } from './dutyCreditTools';
import type { FsCommands } from './fs';
import type { GoalCommands } from './goals';
import type { ImportCommands } from './imports';
import type { JournalCommands } from './journal';
import type { LedgerCommands } from './ledger';
import type { MedicalCommands } from './medical';
import type { MoneyTextCommands } from './moneyText';
import type { PathCommands } from './path';
import type { PinCommands } from './pin';
import type { RateCommands } from './rates';
import type { RecurringCommands } from './recurring';
import type { ReferenceListCommands } from './referenceLists';
import type { RegisterCommands } from './register';
import type { ReportCommands } from './reports';
import type { SettingsCommands } from './settings';
import type { TaxSimulationCommands } from './taxSimulations';
import type { TfsaCommands } from './tfsa';
import type { ToolCommands } from './tools';
import type { TransactionEntryCommands } from './transactionEntry';
import type { WindowCommands } from './window';

export type Commands = AccountsPageCommands &
  ActivityCommands &
  AlertCommands &
  AppCommands &
  AssetCommands &
  AttachmentCommands &
  BackupCommands &
  BudgetCommands &
  CalculatorCommands &
  CardEditingCommands &
  ComparisonToolCommands &
  CurrencyToolCommands &
  DashboardCommands &
  DebitOrderCommands &
  DebtCommands &
  DialogCommands &
  DismissedAlertCommands &
  DistributionCommands &
  DutyCreditToolCommands &
  FsCommands &
  GoalCommands &
  ImportCommands &
  JournalCommands &
  LedgerCommands &
  MedicalCommands &
  MoneyTextCommands &
  PathCommands &
  PinCommands &
  RateCommands &
  RecurringCommands &
  ReferenceListCommands &
  RegisterCommands &
  ReportCommands &
  SettingsCommands &
  TaxSimulationCommands &
  TfsaCommands &
  ToolCommands &
  TransactionEntryCommands &
  WindowCommands;
