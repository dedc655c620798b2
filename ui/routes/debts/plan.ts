// Reading an answer of the debt planner: the plan of the strategy it was worked out for, and
// the words for what one plan saves against another.
import { formatMoney } from '../../lib/money';
import type { DebtPlan, PayoffPlanFigures } from '../../api/debts';

export function chosenPlan(plan: DebtPlan): PayoffPlanFigures {
  return plan.strategy === 'snowball' ? plan.snowball : plan.avalanche;
}

export function strategyLabel(plan: DebtPlan): string {
  return plan.strategy === 'snowball' ? 'Snowball' : 'Avalanche';
}

export interface GainWords {
  text: string;
  tone: 'positive' | 'negative';
}

// "<n>mo faster" or "<n>mo slower"; none when nothing changes.
export function monthsGain(months: number): GainWords | null {
  if (months === 0) return null;
  return months > 0
    ? { text: `${months}mo faster`, tone: 'positive' }
    : { text: `${-months}mo slower`, tone: 'negative' };
}

// "<saves> <amount>" when less interest is paid, "+<amount>" when more; none when equal.
export function interestGain(amount: number, saves: string, currency: string): GainWords | null {
  if (amount === 0) return null;
  return amount > 0
    ? { text: `${saves} ${formatMoney(amount, currency)}`, tone: 'positive' }
    : { text: `+${formatMoney(-amount, currency)}`, tone: 'negative' };
}
