// The debt planner's reads. It writes nothing: the working events and the saved scenarios are
// the page's view state, each built by the core from the forms as typed; every plan, figure and
// chart line is the core's answer to the page's current question.
import { commandsOf } from '../lib/bridge';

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

export type DebtCommands = {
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
};

const { invoke } = commandsOf<DebtCommands>();

export interface PlannerQuestion {
  strategy: PayoffStrategy;
  extraPayment: string;
  events: WorkingEvent[];
  scenarios: PayoffScenario[];
}

export function debtPlanner(question: PlannerQuestion): Promise<DebtPlan> {
  return invoke('plugin:debts|debt_planner', question);
}

// The event to append, or null when the form is refused (no message is shown).
export function newPayoffEvent(form: PayoffEventForm): Promise<PayoffEvent | null> {
  return invoke('plugin:debts|new_payoff_event', form);
}

// The enabled events as a scenario after `saved` others, or null while none is enabled.
export function newPayoffScenario(
  name: string,
  events: WorkingEvent[],
  saved: number,
): Promise<PayoffScenario | null> {
  return invoke('plugin:debts|new_payoff_scenario', { name, events, saved });
}
