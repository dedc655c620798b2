// "What-If Scenarios": the event form, the working events and the saved scenarios side by side,
// and what the enabled events do to the chosen plan.
import { EventForm } from './EventForm';
import { EventsList } from './EventsList';
import { ScenariosList } from './ScenariosList';
import { WorkingSummary } from './WorkingSummary';
import type { DebtPlan, PayoffScenario, WorkingEvent } from '../../api/debts';

export function WhatIfPanel(props: {
  plan: DebtPlan;
  events: WorkingEvent[];
  scenarios: PayoffScenario[];
  onEvents: (events: WorkingEvent[]) => void;
  onScenarios: (scenarios: PayoffScenario[]) => void;
}) {
  const { plan, events, scenarios } = props;
  return (
    <section class="plan-panel surface" aria-labelledby="debts-what-if">
      <div class="plan-panel-head">
        <h2 id="debts-what-if">What-If Scenarios</h2>
        <span class="plan-panel-side">
          Add events, toggle on/off, save scenarios to compare on the chart.
        </span>
      </div>
      <EventForm
        debts={plan.debts}
        onAdd={(event) => props.onEvents([...events, { ...event, enabled: true }])}
      />
      <div class="debts-lists">
        <EventsList
          plan={plan}
          events={events}
          scenarioCount={scenarios.length}
          onEvents={props.onEvents}
          onSaved={(scenario) => props.onScenarios([...scenarios, scenario])}
        />
        <ScenariosList
          scenarios={scenarios}
          hasEvents={events.length > 0}
          onScenarios={props.onScenarios}
        />
      </div>
      {plan.working && <WorkingSummary plan={plan} working={plan.working} />}
    </section>
  );
}
