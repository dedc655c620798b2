// The four tiles: the filtered assets' value, all appreciating and all depreciating assets,
// and the filtered assets' gain or loss. Unknown values count nowhere (the core's sums).
import { formatMoney } from '../../lib/money';
import type { AssetRegister } from '../../api/assets';
import { GainText } from './GainText';

export function AssetSummary(props: { summary: AssetRegister['summary']; currency: string }) {
  const { summary, currency } = props;
  const tiles: [string, string, number][] = [
    ['Total Value', 'primary-text', summary.totalValue],
    ['Appreciating', 'positive', summary.appreciating],
    ['Depreciating', 'negative', summary.depreciating],
  ];
  return (
    <section class="plan-cells" aria-label="Summary">
      {tiles.map(([label, tone, amount]) => (
        <div key={label} class="plan-cell tile surface">
          <span class="plan-cell-label">{label}</span>
          <span class={`plan-figure ${tone}`}>{formatMoney(amount, currency)}</span>
        </div>
      ))}
      <div class="plan-cell tile surface">
        <span class="plan-cell-label">Total Gain/Loss</span>
        <GainText class="plan-figure" amount={summary.totalGain} currency={currency} />
      </div>
    </section>
  );
}
