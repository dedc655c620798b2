// The dashboard's top row: the net-worth box, which opens the breakdown of the cards beneath it,
// and the four header tiles. Every figure, label and tone is the core's.
import { useState } from 'preact/hooks';
import { NetWorthBreakdown } from '../../components/NetWorthBreakdown';
import { accountsOverview } from '../../lib/accountsPage';
import type { DashboardTile } from '../../lib/dashboardTypes';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { NetWorthSplit } from '../../lib/types';

function NetWorthBox(props: { netWorth: number; currency: string }) {
  const [split, setSplit] = useState<NetWorthSplit | null>(null);

  // The split of the cards is read as the breakdown opens, so it is never older than the box.
  async function toggle() {
    if (split) return setSplit(null);
    try {
      setSplit((await accountsOverview([])).breakdown);
    } catch (refusal) {
      showToast(refusalText(refusal), 'error');
    }
  }

  return (
    <div class="net-worth-anchor dash-box-anchor">
      <button
        type="button"
        class="dash-box net-worth-tile surface"
        aria-expanded={split !== null}
        onClick={toggle}
      >
        <span class="dash-box-label">Net Worth</span>
        <span class="dash-box-figure figures">
          {formatSignedMoney(props.netWorth, props.currency)}
        </span>
      </button>
      {split && (
        <NetWorthBreakdown
          split={split}
          netWorth={props.netWorth}
          currency={props.currency}
          onClose={() => setSplit(null)}
        />
      )}
    </div>
  );
}

function Tile(props: { tile: DashboardTile; currency: string }) {
  const { tile, currency } = props;
  return (
    <div class="dash-box surface" role="group" aria-label={tile.label}>
      <span class="dash-box-label">{tile.label}</span>
      <span
        class={`dash-box-figure figures tone-${tile.tone}`}
        style={tile.tone === 'card' && tile.color ? { color: tile.color } : undefined}
      >
        {tile.signed ? formatSignedMoney(tile.value, currency) : formatMoney(tile.value, currency)}
      </span>
    </div>
  );
}

export function DashboardFigures(props: {
  netWorth: number;
  tiles: DashboardTile[];
  currency: string;
}) {
  return (
    <div class="dash-boxes">
      <NetWorthBox netWorth={props.netWorth} currency={props.currency} />
      {props.tiles.map((tile, index) => (
        <Tile key={index} tile={tile} currency={props.currency} />
      ))}
    </div>
  );
}
