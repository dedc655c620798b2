// The tax-free savings page's reads and checked saves. Every figure, limit and check is the
// core's; a save answers the message of the check that stopped it, or null once written, and
// rejects with the refusal text when the write itself fails.
// The stored contributions' own reads and writes follow.
import { commandsOf } from '../lib/bridge';
import type { MeterLevel } from './accountsPage';
import { type CheckedSave, type Done, type NoArgs, type Shown, shownOf } from './answers';
import type { ProjectionPeriod } from './calculators';

export interface TfsaContribution {
  id: number;
  version: number;
  date: string;
  amount: number;
  description: string | null;
  account_id: number | null;
  created_at: string | null;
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

export type TfsaCommands = {
  'plugin:data|list_tfsa_contributions': { args: NoArgs; result: TfsaContribution[] };
  'plugin:data|add_tfsa_contribution': {
    args: { date: string; amount: number; description?: string | null; accountId?: number | null };
    result: Done;
  };
  'plugin:data|delete_tfsa_contribution': { args: Shown; result: Done };
  'plugin:data|delete_all_tfsa_contributions': { args: { contributions: Shown[] }; result: Done };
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
};

const { invoke } = commandsOf<TfsaCommands>();

export type Compounding = 'daily' | 'monthly' | 'annually';

export function tfsaOverview(): Promise<TfsaOverview> {
  return invoke('plugin:tfsa|tfsa_overview');
}

export interface ContributionFields {
  date: string;
  amount: string;
  description: string;
  accountId: number | null;
}

// The check's message, or the amount stored.
export async function logTfsaContribution(
  fields: ContributionFields,
): Promise<{ checkMessage: string } | { amount: number }> {
  const answer = await invoke('plugin:tfsa|log_tfsa_contribution', fields);
  return answer.checkMessage === null
    ? { amount: answer.amount ?? 0 }
    : { checkMessage: answer.checkMessage };
}

export async function saveTfsaLimits(
  annualLimit: string,
  lifetimeLimit: string,
): Promise<string | null> {
  return (await invoke('plugin:tfsa|save_tfsa_limits', { annualLimit, lifetimeLimit }))
    .checkMessage;
}

export function tfsaProjection(
  principal: number,
  rate: string,
  frequency: Compounding,
  monthly: string,
): Promise<TfsaProjection> {
  return invoke('plugin:tfsa|tfsa_projection', { principal, rate, frequency, monthly });
}

export function listTfsaContributions(): Promise<TfsaContribution[]> {
  return invoke('plugin:data|list_tfsa_contributions');
}

export function addTfsaContribution(
  date: string,
  amount: number,
  description?: string | null,
  accountId?: number | null,
): Promise<null> {
  return invoke('plugin:data|add_tfsa_contribution', { date, amount, description, accountId });
}

export function deleteTfsaContribution(contribution: Shown): Promise<null> {
  return invoke('plugin:data|delete_tfsa_contribution', shownOf(contribution));
}

// Every contribution, as the page showed them: refused when one is gone, changed or added since.
export function deleteAllTfsaContributions(contributions: Shown[]): Promise<null> {
  return invoke('plugin:data|delete_all_tfsa_contributions', {
    contributions: contributions.map(shownOf),
  });
}
