// The dashboard's top row: the net-worth box, which opens the breakdown of the cards beneath it,
// and the four header tiles. Every figure, label and tone is the core's.
import { useState } from 'preact/hooks';
import { NetWorthBreakdown } from '../../components/NetWorthBreakdown';
import type { DashboardTile } from '../../api/dashboardTypes';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import type { NetWorthSplit } from '../../api/accountsPage';

function NetWorthBox(props: { netWorth: number; split: NetWorthSplit; currency: string }) {
  const [open, setOpen] = useState(false);

  return (
    <div class="net-worth-anchor dash-box-anchor">
      <button
        type="button"
        class="dash-box net-worth-tile surface"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <span class="dash-box-label">Net Worth</span>
        <span class="dash-box-figure figures fit-figure">
          {formatSignedMoney(props.netWorth, props.currency)}
        </span>
      </button>
      {open && (
        <NetWorthBreakdown
          split={props.split}
          netWorth={props.netWorth}
          currency={props.currency}
          onClose={() => setOpen(false)}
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
        class={`dash-box-figure figures fit-figure tone-${tile.tone}`}
        style={tile.tone === 'card' && tile.color ? { color: tile.color } : undefined}
      >
        {tile.signed ? formatSignedMoney(tile.value, currency) : formatMoney(tile.value, currency)}
      </span>
    </div>
  );
}

export function DashboardFigures(props: {
  netWorth: number;
  split: NetWorthSplit;
  tiles: DashboardTile[];
  currency: string;
}) {
  return (
    <div class="dash-boxes">
      <NetWorthBox netWorth={props.netWorth} split={props.split} currency={props.currency} />
      {props.tiles.map((tile, index) => (
        <Tile key={index} tile={tile} currency={props.currency} />
      ))}
    </div>
  );
}
