// "Payoff Strategy": snowball or avalanche, what each means, and the extra monthly payment that
// goes to the current target debt on top of the minimums.
import { DecimalField } from '../../components/DecimalField';
import { currencySymbol } from '../../lib/money';
import type { PayoffStrategy } from '../../api/debts';

const STRATEGIES: readonly { value: PayoffStrategy; label: string; explanation: string }[] = [
  { value: 'snowball', label: 'Snowball', explanation: 'Smallest balance first.' },
  { value: 'avalanche', label: 'Avalanche', explanation: 'Highest interest first.' },
];

export function StrategyPanel(props: {
  strategy: PayoffStrategy;
  extra: string;
  currency: string;
  onStrategy: (strategy: PayoffStrategy) => void;
  onExtra: (extra: string) => void;
}) {
  const chosen = STRATEGIES.find((strategy) => strategy.value === props.strategy)!;
  return (
    <section class="plan-panel surface" aria-labelledby="debts-strategy">
      <div class="plan-panel-head">
        <h2 id="debts-strategy">Payoff Strategy</h2>
      </div>
      <div class="debts-strategies" role="group" aria-label="Payoff Strategy">
        {STRATEGIES.map((strategy) => (
          <button
            key={strategy.value}
            type="button"
            class={props.strategy === strategy.value ? 'is-chosen' : undefined}
            aria-pressed={props.strategy === strategy.value}
            onClick={() => props.onStrategy(strategy.value)}
          >
            {strategy.label}
          </button>
        ))}
      </div>
      <p class="plan-note">
        <strong>{`${chosen.label}:`}</strong> {chosen.explanation}
      </p>
      <label class="plan-field debts-extra">
        Extra Monthly Payment
        <span class="debts-money-field">
          <span class="debts-symbol">{currencySymbol(props.currency)}</span>
          <DecimalField
            label="Extra Monthly Payment"
            value={props.extra}
            placeholder="0"
            onChange={props.onExtra}
          />
        </span>
      </label>
    </section>
  );
}
