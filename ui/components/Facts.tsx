// Labelled facts in a grid, as the detail tabs show them: each a label over its value. Facts
// whose value is null are left out.
import type { ComponentChildren } from 'preact';
import './panels.css';

export type Fact = readonly [label: string, value: ComponentChildren | null];

export function Facts(props: { facts: readonly Fact[] }) {
  return (
    <dl class="plan-facts">
      {props.facts
        .filter(([, value]) => value !== null)
        .map(([label, value]) => (
          <div key={label} class="plan-fact">
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
    </dl>
  );
}
