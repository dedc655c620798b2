// One figure of a tool's result: its label, the value and a caption under it.
import type { ComponentChildren } from 'preact';

export type Tone = 'positive' | 'negative' | 'warning';

export function FigureCard(props: {
  label: string;
  value: ComponentChildren;
  caption?: ComponentChildren;
  tone?: Tone;
}) {
  return (
    <div class="tool-card">
      <span class="tool-card-label">{props.label}</span>
      <strong class={`tool-card-value figures${props.tone ? ` tool-${props.tone}` : ''}`}>
        {props.value}
      </strong>
      {props.caption !== undefined && <small>{props.caption}</small>}
    </div>
  );
}
