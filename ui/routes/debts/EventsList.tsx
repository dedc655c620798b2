// The working events: pressing a row switches it on or off, its cross removes it; the enabled
// ones can be saved as a named scenario, and the list can be cleared.
import { useState } from 'preact/hooks';
import { Icon } from '../../components/icons';
import { newPayoffScenario } from '../../api/debts';
import { formatMoney } from '../../lib/money';
import { couldNotSave } from '../../lib/saving';
import { formatNumber } from '../../lib/numbers';
import type { DebtPlan, PayoffEvent, PayoffScenario, WorkingEvent } from '../../api/debts';

// "Extra → R 5 000,00/mo", "Visa: R 10 000,00 lump", "Visa: rate → 15%".
function describe(event: PayoffEvent, plan: DebtPlan): string {
  const money = (amount: number | undefined) => formatMoney(amount ?? 0, plan.currency);
  const debtName = (id: number | undefined) =>
    plan.debts.find((debt) => debt.id === id)?.name ?? 'Unknown';
  switch (event.type) {
    case 'salary-increase':
      return `Extra → ${money(event.newExtraPayment)}/mo`;
    case 'lump-sum':
      return `${debtName(event.lumpDebtId)}: ${money(event.lumpAmount)} lump`;
    case 'rate-change':
      return `${debtName(event.debtId)}: rate → ${formatNumber(event.newRate ?? 0, 0, 4)}%`;
  }
}

function SaveScenarioForm(props: { onSave: (name: string) => void; onCancel: () => void }) {
  const [name, setName] = useState('');
  return (
    <div class="debts-name-form">
      <input
        type="text"
        class="field-control"
        placeholder="Name"
        aria-label="Scenario name"
        value={name}
        onInput={(event) => setName(event.currentTarget.value)}
      />
      <button
        type="button"
        class="small-button primary"
        title="Save"
        aria-label="Save"
        onClick={() => props.onSave(name)}
      >
        <Icon name="check" size={14} />
      </button>
      <button
        type="button"
        class="small-button"
        title="Cancel"
        aria-label="Cancel"
        onClick={props.onCancel}
      >
        <Icon name="close" size={14} />
      </button>
    </div>
  );
}

export function EventsList(props: {
  plan: DebtPlan;
  events: WorkingEvent[];
  scenarioCount: number;
  onEvents: (events: WorkingEvent[]) => void;
  onSaved: (scenario: PayoffScenario) => void;
}) {
  const { events } = props;
  const [naming, setNaming] = useState(false);
  if (events.length === 0) return null;
  const active = events.filter((event) => event.enabled).length;

  const toggle = (index: number) =>
    props.onEvents(events.map((e, i) => (i === index ? { ...e, enabled: !e.enabled } : e)));
  const remove = (index: number) => props.onEvents(events.filter((_, i) => i !== index));

  async function save(name: string) {
    try {
      const scenario = await newPayoffScenario(name, events, props.scenarioCount);
      if (!scenario) return;
      props.onSaved(scenario);
      setNaming(false);
    } catch (refusal) {
      couldNotSave(refusal);
    }
  }

  return (
    <div class="debts-list">
      <h3>{`Events (${active} active)`}</h3>
      <ul>
        {events.map((event, index) => (
          <li key={index} class={event.enabled ? undefined : 'is-off'}>
            <button
              type="button"
              class="debts-row"
              aria-pressed={event.enabled}
              onClick={() => toggle(index)}
            >
              <span class={`debts-dot${event.enabled ? ' is-on' : ''}`} aria-hidden="true" />
              <span class="debts-month-tag">{`M${event.month ?? ''}`}</span>
              <span class="debts-row-text">{describe(event, props.plan)}</span>
            </button>
            <button
              type="button"
              class="debts-remove"
              aria-label="Remove event"
              onClick={() => remove(index)}
            >
              ×
            </button>
          </li>
        ))}
      </ul>
      {naming ? (
        <SaveScenarioForm onSave={save} onCancel={() => setNaming(false)} />
      ) : (
        <div class="debts-list-actions">
          <button
            type="button"
            class="small-button"
            title="Save as scenario"
            disabled={active === 0}
            onClick={() => setNaming(true)}
          >
            Save
          </button>
          <button
            type="button"
            class="small-button"
            title="Clear events"
            onClick={() => props.onEvents([])}
          >
            Clear
          </button>
        </div>
      )}
    </div>
  );
}
