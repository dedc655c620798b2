// The debt planner's reads. It writes nothing: the working events and the saved scenarios are
// the page's view state, each built by the core from the forms as typed; every plan, figure and
// chart line is the core's answer to the page's current question.
import { invoke } from '../lib/bridge';
import type {
  DebtPlan,
  PayoffEvent,
  PayoffEventForm,
  PayoffScenario,
  PayoffStrategy,
  WorkingEvent,
} from './types';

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
