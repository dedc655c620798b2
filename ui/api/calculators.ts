// The finance library's interest and payoff calculators. Rates are annual percentages; the
// answers keep full precision (null where the core's figure is not a finite number).
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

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

export type CalculatorCommands = {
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
};

const { invoke } = commandsOf<CalculatorCommands>();

export function projectionPeriods(): Promise<ProjectionPeriod[]> {
  return invoke('plugin:finance|projection_periods');
}

// The balance after `years` ("simple" interest, or compounded at `frequency`).
export function projectGrowth(
  principal: number,
  ratePercent: number,
  years: number,
  mode: string,
  frequency: string,
): Promise<number | null> {
  return invoke('plugin:finance|project_growth', {
    principal,
    ratePercent,
    years,
    mode,
    frequency,
  });
}

export function dailyInterest(balance: number, ratePercent: number): Promise<number | null> {
  return invoke('plugin:finance|daily_interest', { balance, ratePercent });
}

export function hourlyInterest(balance: number, ratePercent: number): Promise<number | null> {
  return invoke('plugin:finance|hourly_interest', { balance, ratePercent });
}

export function effectiveAnnualRate(
  nominalPercent: number,
  frequency: string,
): Promise<number | null> {
  return invoke('plugin:finance|effective_annual_rate', { nominalPercent, frequency });
}

export function payoffSchedule(
  balance: number,
  annualRatePercent: number,
  monthlyPayment: number,
): Promise<PayoffScheduleResult> {
  return invoke('plugin:finance|payoff_schedule', { balance, annualRatePercent, monthlyPayment });
}
