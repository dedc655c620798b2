// Import duty and the credit score on the tools page.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

export type DutyCreditToolCommands = {
  'plugin:tools|import_duty_options': { args: NoArgs; result: ImportDutyOptions };
  'plugin:tools|import_duty': { args: ImportDutyForm; result: ImportDutyEstimate | null };
  'plugin:tools|credit_score': { args: CreditProfile; result: CreditScoreEstimate | null };
  'plugin:tools|credit_autofill': { args: NoArgs; result: CreditAutofill };
};

const { invoke } = commandsOf<DutyCreditToolCommands>();

export interface ImportCountry {
  name: string;
  region: string;
}

export interface ImportItemType {
  value: string;
  label: string;
}

export interface ImportDutyOptions {
  countries: ImportCountry[]; // in the order offered
  itemTypes: ImportItemType[];
}

export interface ImportDutyForm {
  value: string;
  country: string;
  itemType: string;
  vatApplicable: boolean;
}

export interface ImportDutyEstimate {
  itemValue: number;
  dutyRate: number;
  customsDuty: number;
  adValoremRate: number;
  adValoremTax: number;
  vatRate: number;
  vatOnImport: number;
  totalLandedCost: number;
  isSadc: boolean;
  totalDutyAndTax: number;
  dutyAndTaxPercent: number; // of the item value
}

export interface CreditProfile {
  paymentHistory: string;
  utilization: string;
  historyLength: string;
  creditMix: string;
  inquiries: string;
}

export interface CreditFactor {
  name: string;
  weight: number;
  score: number;
  weightedScore: number;
}

export interface CreditScoreEstimate {
  factors: CreditFactor[];
  weightedScore: number;
  estimatedScore: number;
  rating: string;
  ratingColor: string;
  weakestFactor: string;
  tip: string;
}

export interface CreditAutofill {
  message: string;
  // Null when there is no credit card to read.
  filled: Pick<CreditProfile, 'paymentHistory' | 'utilization' | 'creditMix' | 'inquiries'> | null;
}

export function importDutyOptions(): Promise<ImportDutyOptions> {
  return invoke('plugin:tools|import_duty_options');
}

export function importDuty(form: ImportDutyForm): Promise<ImportDutyEstimate | null> {
  return invoke('plugin:tools|import_duty', form);
}

export function creditScore(profile: CreditProfile): Promise<CreditScoreEstimate | null> {
  return invoke('plugin:tools|credit_score', profile);
}

export function creditAutofill(): Promise<CreditAutofill> {
  return invoke('plugin:tools|credit_autofill');
}
