// A saving or a cost beside a figure, in the positive or the negative colour.
import type { GainWords } from './plan';

export function Gain(props: { gain: GainWords | null }) {
  if (!props.gain) return null;
  return <span class={`debts-gain ${props.gain.tone}`}>{props.gain.text}</span>;
}
