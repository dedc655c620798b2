// The saved scenarios: each can be shown on the chart or hidden, and removed.
import { Toggle } from '../../components/Toggle';
import type { PayoffScenario } from '../../api/debts';

export function ScenariosList(props: {
  scenarios: PayoffScenario[];
  hasEvents: boolean;
  onScenarios: (scenarios: PayoffScenario[]) => void;
}) {
  const { scenarios } = props;
  if (scenarios.length === 0) {
    return (
      <div class="debts-list">
        <p class="plan-note">
          {props.hasEvents
            ? 'Add events then save a scenario to compare'
            : 'Saved scenarios appear here'}
        </p>
      </div>
    );
  }
  const shown = scenarios.filter((scenario) => scenario.enabled).length;
  const flip = (index: number) =>
    props.onScenarios(scenarios.map((s, i) => (i === index ? { ...s, enabled: !s.enabled } : s)));
  return (
    <div class="debts-list">
      <h3>{`Scenarios (${shown}/${scenarios.length})`}</h3>
      <ul>
        {scenarios.map((scenario, index) => (
          <li key={index} class={scenario.enabled ? undefined : 'is-off'}>
            <Toggle
              label=""
              on={scenario.enabled}
              title={scenario.enabled ? 'Hide' : 'Show'}
              ariaLabel={scenario.enabled ? 'Hide' : 'Show'}
              onToggle={() => flip(index)}
            />
            <span class="debts-dot" style={{ background: scenario.color }} aria-hidden="true" />
            <span class="debts-row-text">{scenario.name}</span>
            <button
              type="button"
              class="debts-remove"
              title="Remove"
              aria-label="Remove"
              onClick={() => props.onScenarios(scenarios.filter((_, i) => i !== index))}
            >
              ×
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}
