// The value-health mark of an asset (the core's state) and the legend that explains the marks:
// a green dot for an up-to-date value, a coloured word otherwise.
import type { PlanLegend } from '../../components/PlanFilterBar';
import type { ValueHealth } from '../../api/assets';

const MARKS: Record<ValueHealth, { tone: string; word: string | null; legend: string }> = {
  fresh: { tone: 'good', word: null, legend: 'Up to date' },
  stale: { tone: 'warn', word: 'outdated', legend: 'Outdated (6+ months)' },
  'way-over': { tone: 'warn', word: 'seems high', legend: 'Seems high (>150% of estimate)' },
  'way-under': { tone: 'bad', word: 'seems low', legend: 'Seems low (<50% of estimate)' },
  unknown: { tone: 'grey', word: 'unknown', legend: 'Unknown' },
};

export const HEALTH_LEGEND: PlanLegend = {
  title: 'Value Health',
  items: Object.values(MARKS).map((mark) => [mark.tone, mark.legend] as const),
};

export function HealthMark(props: { health: ValueHealth }) {
  const mark = MARKS[props.health];
  if (mark.word === null)
    return <span class={`mark-dot ${mark.tone}`} role="img" aria-label="Up to date" />;
  return <span class={`health-word ${mark.tone}`}>{mark.word}</span>;
}
