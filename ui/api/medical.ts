// The medical aid page's figures for one tax year and its save; every credit, count and total
// is the core's.
// The stored settings per tax year follow.
import { commandsOf } from '../lib/bridge';
import type { ExecuteResult, Shown } from './answers';

export interface MedicalAidConfig {
  id: number;
  version: number;
  tax_year: string;
  member_count: number;
  monthly_contribution: number;
  notes: string | null;
  created_at: string | null;
  updated_at: string | null;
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
  // The year's saved setting, null while the year is unsaved.
  saved: Shown | null;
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

export type MedicalCommands = {
  'plugin:data|get_medical_aid_config': {
    args: { taxYear: string };
    result: MedicalAidConfig | null;
  };
  'plugin:data|save_medical_aid_config': {
    args: Partial<Shown> & {
      taxYear: string;
      memberCount: number;
      monthlyContribution: number;
      notes: string | null;
    };
    result: Shown;
  };
  'plugin:data|delete_medical_aid_config': {
    args: Shown & { taxYear: string };
    result: ExecuteResult;
  };
  'plugin:medical|medical_overview': {
    args: { taxYear?: string; members?: number; contribution?: string };
    result: MedicalOverview;
  };
  'plugin:medical|save_medical_aid': {
    args: Partial<Shown> & {
      taxYear: string;
      members: number;
      contribution: string;
      notes: string;
    };
    result: Shown;
  };
};

const { invoke } = commandsOf<MedicalCommands>();

// Left out, the year is the current one and the members and contribution are the saved ones.
export interface MedicalQuestion {
  taxYear?: string;
  members?: number;
  contribution?: string;
}

export function medicalOverview(question: MedicalQuestion): Promise<MedicalOverview> {
  return invoke('plugin:medical|medical_overview', question);
}

// `saved` is the year's setting as the page showed it, null when it showed the year unsaved;
// answers the setting as it now stands.
export function saveMedicalAid(
  saved: Shown | null,
  fields: { taxYear: string; members: number; contribution: string; notes: string },
): Promise<Shown> {
  return invoke('plugin:medical|save_medical_aid', { ...(saved ?? {}), ...fields });
}

export function getMedicalAidConfig(taxYear: string): Promise<MedicalAidConfig | null> {
  return invoke('plugin:data|get_medical_aid_config', { taxYear });
}

export function saveMedicalAidConfig(
  saved: Shown | null,
  taxYear: string,
  memberCount: number,
  monthlyContribution: number,
  notes: string | null,
): Promise<Shown> {
  return invoke('plugin:data|save_medical_aid_config', {
    ...(saved ?? {}),
    taxYear,
    memberCount,
    monthlyContribution,
    notes,
  });
}

export function deleteMedicalAidConfig(taxYear: string, saved: Shown): Promise<ExecuteResult> {
  return invoke('plugin:data|delete_medical_aid_config', { taxYear, ...saved });
}
