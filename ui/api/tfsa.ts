// The tax-free savings page's reads and checked saves. Every figure, limit and check is the
// core's; a save answers the message of the check that stopped it, or null once written, and
// rejects with the refusal text when the write itself fails.
import { invoke } from '../lib/bridge';
import type { TfsaOverview, TfsaProjection } from './types';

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
