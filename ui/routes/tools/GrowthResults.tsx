// "Growth Comparison": each slot's value at the selected horizon, the table of every checkpoint,
// the growth curve and why the best one wins.
import { useMemo } from 'preact/hooks';
import type { ChartData, ChartOptions } from 'chart.js';
import { ChartCanvas } from '../../components/ChartCanvas';
import { registerLineCharts } from '../../lib/charts';
import type { GrowthProjection, GrowthSlot } from '../../api/comparisonTools';
import { growthReasons, nameOf } from './growthWhy';

registerLineCharts();

function signed(amount: number, money: (amount: number) => string) {
  return `${amount < 0 ? '-' : '+'}${money(amount)}`;
}

function SlotCards(props: {
  projection: GrowthProjection;
  slots: GrowthSlot[];
  horizonRow: number;
  money: (amount: number) => string;
}) {
  const row = props.projection.rows[props.horizonRow];
  return (
    <div class="tool-cards">
      {props.slots.map((slot, i) => {
        const best = props.projection.best.includes(i);
        return (
          <div
            key={slot.tempId}
            class="tool-card"
            style={best ? { boxShadow: `0 0 0 2px ${slot.color}` } : undefined}
          >
            <span class="tool-card-label">
              <span class="tool-dot" style={{ background: slot.color }} />
              {nameOf(slot)}
              {best && <span class="tool-badge">Best</span>}
            </span>
            <strong class="tool-card-value figures" style={{ color: slot.color }}>
              {props.money(row.values[i])}
            </strong>
            <small class="figures">{signed(row.gains[i], props.money)}</small>
          </div>
        );
      })}
    </div>
  );
}

function CheckpointTable(props: {
  projection: GrowthProjection;
  slots: GrowthSlot[];
  money: (amount: number) => string;
}) {
  return (
    <div class="tool-block">
      <h3>Projected Value at Each Checkpoint</h3>
      <table class="tool-table">
        <thead>
          <tr>
            <th scope="col">Timeframe</th>
            {props.slots.map((slot) => (
              <th key={slot.tempId} scope="col">
                {nameOf(slot)}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {props.projection.rows.map((row) => (
            <tr key={row.label}>
              <th scope="row">{row.label}</th>
              {row.values.map((value, i) => {
                const top = row.best.includes(i);
                return (
                  <td
                    key={props.slots[i]?.tempId ?? i}
                    class={top ? 'tool-top figures' : 'figures'}
                  >
                    {props.money(value)}
                    {top && props.slots.length >= 2 && (
                      <span class="tool-star" style={{ color: props.slots[i]?.color }}>
                        {' ★'}
                      </span>
                    )}
                  </td>
                );
              })}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

function GrowthCurve(props: {
  projection: GrowthProjection;
  slots: GrowthSlot[];
  money: (amount: number) => string;
}) {
  const { projection, slots, money } = props;
  const data = useMemo<ChartData<'line'>>(
    () => ({
      labels: projection.rows.map((row) => row.label),
      datasets: slots.map((slot, i) => ({
        label: projection.labels[i],
        data: projection.rows.map((row) => row.values[i]),
        borderColor: slot.color,
        backgroundColor: slot.color,
        fill: false,
        tension: 0.3,
        pointRadius: 3,
      })),
    }),
    [projection, slots],
  );
  const options = useMemo<ChartOptions<'line'>>(
    () => ({
      plugins: {
        tooltip: {
          callbacks: { label: (item) => `${item.dataset.label}: ${money(item.parsed.y ?? 0)}` },
        },
      },
      scales: { y: { ticks: { callback: (value) => money(Number(value)) } } },
    }),
    [money],
  );
  return (
    <div class="tool-block">
      <h3>Growth Curve</h3>
      <ChartCanvas type="line" data={data} options={options} height={260} label="Growth Curve" />
    </div>
  );
}

export function GrowthResults(props: {
  projection: GrowthProjection | null;
  slots: GrowthSlot[];
  horizon: number;
  money: (amount: number) => string;
}) {
  const { projection, slots, money } = props;
  if (slots.length < 2 || !projection || projection.labels.length !== slots.length)
    return (
      <div class="tool-placeholder">
        <p>Add at least 2 accounts or temporary cards to compare projected growth.</p>
        <p>The more you add, the more useful the comparison.</p>
      </div>
    );
  const horizonRow = projection.rows.findIndex((row) => row.years === props.horizon);
  const why = projection.why;
  return (
    <>
      <SlotCards projection={projection} slots={slots} horizonRow={horizonRow} money={money} />
      <CheckpointTable projection={projection} slots={slots} money={money} />
      <GrowthCurve projection={projection} slots={slots} money={money} />
      {why && (
        <div class="tool-block">
          <h3>{`Why ${nameOf(slots[why.best.slot])} performs better`}</h3>
          <ul class="tool-reasons">
            {growthReasons(why, slots, props.horizon, money).map((reason) => (
              <li key={reason.title}>
                <strong>{`${reason.title}: `}</strong>
                {reason.text}
              </li>
            ))}
          </ul>
        </div>
      )}
    </>
  );
}
