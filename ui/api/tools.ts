// The tools page's calculators, saved scenarios and tax estimator. The calculators take their
// forms' fields as typed and answer their figures, or null when the form gives no result.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

export type ToolCommands = {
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
};

const { invoke } = commandsOf<ToolCommands>();

// A form's fields as typed, under the keys of the tool's saved records.
export type ToolFields = Record<string, string>;

// What a save sends: the form's fields, with the switches and the records some tools keep
// whole (an item comparison's items, account growth's slots).
export type ScenarioFields = Record<string, string | number | boolean | object | null>;

// Each result also gives the figures its sentence repeats, as the core read them from the
// fields, so the page prints them in its own number format, not as typed.
export interface ContractVsCash {
  monthlyPayment: number;
  totalPaid: number;
  totalInterest: number;
  contractPrice: number;
  differenceVsCash: number;
  annualRate: number;
  termMonths: number;
}

export interface VatBreakdown {
  excl: number;
  vat: number;
  incl: number;
  rate: number;
}

export interface MortgageBreakdown {
  payment: number;
  bondAmount: number;
  depositPercent: number;
  totalWithoutExtra: number;
  interestWithoutExtra: number;
  // The three with-extra figures are null without an extra payment.
  paymentWithExtra: number | null;
  totalWithExtra: number | null;
  interestWithExtra: number | null;
  monthsSaved: number;
  interestSaved: number;
  yearsSaved: number;
  remMonths: number;
  rate: number;
  termYears: number;
}

export interface RentVsBuyAnalysis {
  mortgagePayment: number;
  propertyValue: number;
  buyNetWorth: number;
  buyTotalCost: number;
  rentTotalCost: number;
  buyAdvantage: number;
  analysisYears: number;
  monthlyRent: number; // today's
  rentIncrease: number; // per cent a year
  finalRent: number; // after the last yearly increase
  depositPercent: number;
}

export interface RetirementProjection {
  totalSaved: number;
  totalContributed: number;
  totalGrowth: number;
  monthlyIncome: number;
  years: number;
  realRatePct: number;
}

export interface LoanBreakdown {
  monthlyPayment: number;
  totalPaid: number;
  totalInterest: number;
  interestRatio: number;
  termMonths: number;
}

export function installmentBreakdown(fields: ToolFields): Promise<ContractVsCash | null> {
  return invoke('plugin:tools|installment', fields);
}

export function vatBreakdown(fields: ToolFields): Promise<VatBreakdown | null> {
  return invoke('plugin:tools|vat', fields);
}

export function mortgageBreakdown(fields: ToolFields): Promise<MortgageBreakdown | null> {
  return invoke('plugin:tools|mortgage', fields);
}

export function rentVsBuyAnalysis(fields: ToolFields): Promise<RentVsBuyAnalysis | null> {
  return invoke('plugin:tools|rent_vs_buy', fields);
}

export function retirementProjection(fields: ToolFields): Promise<RetirementProjection | null> {
  return invoke('plugin:tools|retirement', fields);
}

export function loanBreakdown(fields: ToolFields): Promise<LoanBreakdown | null> {
  return invoke('plugin:tools|loan', fields);
}

// The tools that keep saved scenarios, by the page's tab ids.
export type ScenarioTool =
  | 'installment'
  | 'compare'
  | 'account-growth'
  | 'mortgage'
  | 'rent-vs-buy'
  | 'retirement'
  | 'loan'
  | 'import-duty';

// One saved record: `id` and the tool's fields, numbers as numbers.
export type SavedScenario = { id: number } & Record<string, unknown>;

export type ScenarioLists = Record<ScenarioTool, SavedScenario[]>;

export interface ScenarioSaved {
  saved: boolean;
  checkMessage: string | null; // why the tool's check refused the form
  list: SavedScenario[]; // the tool's list as stored afterwards
}

export function listScenarios(): Promise<ScenarioLists> {
  return invoke('plugin:tools|list_scenarios');
}

export function saveScenario(tool: ScenarioTool, fields: ScenarioFields): Promise<ScenarioSaved> {
  return invoke('plugin:tools|save_scenario', { tool, fields });
}

export function deleteScenario(tool: ScenarioTool, id: number): Promise<SavedScenario[]> {
  return invoke('plugin:tools|delete_scenario', { tool, id });
}

export interface TaxSlice {
  bracketRate: number;
  incomeInSlice: number;
  taxOnSlice: number;
}

// The record an estimate was computed from, as the saved history keeps it.
export interface TaxReturnInput {
  incomeAmount: number;
  incomeFrequency: 'monthly' | 'annual';
  incomeCurrency: string;
  fxRateToZAR: number;
  age: number;
  medicalMembers: number;
  annualRetirementContribution: number;
  taxYear?: string;
}

// Rand a year unless a name says otherwise; null for a figure that is not a finite number.
export interface TaxReturnEstimate {
  taxYear: string;
  grossAnnualZAR: number;
  grossMonthlyZAR: number;
  retirementDeduction: number;
  taxableIncome: number;
  grossTax: number;
  marginalRate: number;
  bracketBreakdown: TaxSlice[];
  rebate: number;
  taxAfterRebates: number;
  medicalCredit: number;
  finalTaxPayableAnnual: number;
  finalTaxPayableMonthly: number;
  uifMonthly: number;
  uifAnnual: number;
  netAnnual: number;
  netMonthly: number;
  effectiveRate: number; // percent
}

// The estimator's form as typed.
export interface TaxForm {
  income: string;
  frequency: 'monthly' | 'annual';
  currency: string;
  age: string;
  medical: boolean;
  members: string;
  retirement: string;
  taxYear: string;
}

export interface TaxEstimate {
  input: TaxReturnInput;
  result: TaxReturnEstimate;
}

// A saved simulation; input and result are null when the stored text cannot be read.
export interface TaxHistoryRow {
  id: number;
  version: number;
  label: string;
  taxYear: string;
  date: string; // the local day it was saved
  input: TaxReturnInput | null;
  result: TaxReturnEstimate | null;
}

export interface TaxYearChoice {
  key: string;
  retirementPercent: number; // of income
  retirementCap: number; // rand a year
  primaryRebate: number; // rand a year
}

export interface TaxYearChoices {
  current: string; // the key of the tax year containing today
  selected: string; // the key the form starts with
  years: TaxYearChoice[];
}

// Refused with "Enter your income first." or the exchange-rate client's text.
export function estimateTax(form: TaxForm): Promise<TaxEstimate> {
  return invoke('plugin:tools|tax_estimate', form);
}

export function taxYearChoices(): Promise<TaxYearChoices> {
  return invoke('plugin:tools|tax_year_choices');
}

// The income restated for the other frequency (a twelfth, or twelve times).
export function incomeForFrequency(
  income: string,
  frequency: TaxForm['frequency'],
): Promise<string> {
  return invoke('plugin:tools|income_for_frequency', { income, frequency });
}

export function taxHistory(): Promise<TaxHistoryRow[]> {
  return invoke('plugin:tools|tax_history');
}

// Saves under the label, or one made from the frequency, currency and income when it is blank;
// answers the history.
export function saveTaxSimulation(
  label: string,
  form: TaxForm,
  estimate: TaxEstimate,
): Promise<TaxHistoryRow[]> {
  return invoke('plugin:tools|save_tax_simulation', {
    label,
    frequency: form.frequency,
    currency: form.currency,
    income: form.income,
    input: estimate.input,
    result: estimate.result,
  });
}
