// "Assets vs Liabilities": the popover under a page's net-worth box. The split of the visible
// cards is the core's; the net worth is the host page's own figure (the dashboard's also
// counts asset values). A press anywhere outside it closes it: on the layer it lays over the
// window, or on what stands above that layer (the bell, which then opens its own popover); so
// does Escape.
import { useRef } from 'preact/hooks';
import { formatSignedMoney } from '../lib/money';
import { Backdrop } from './Backdrop';
import { useModal } from './useModal';
import './NetWorthBreakdown.css';
import type { NetWorthLine, NetWorthSplit } from '../api/accountsPage';

type Side = 'positive' | 'negative';

function Lines(props: { lines: NetWorthLine[]; side: Side; empty: string; currency: string }) {
  if (props.lines.length === 0) return <p class="breakdown-empty">{props.empty}</p>;
  return (
    <ul class="breakdown-lines">
      {props.lines.map((line) => (
        <li key={line.id}>
          <span class="breakdown-dot" style={{ background: line.color }} aria-hidden="true" />
          <span class="breakdown-name">{line.name}</span>
          <span class={`figures ${props.side}`}>
            {formatSignedMoney(line.balance, props.currency)}
          </span>
        </li>
      ))}
    </ul>
  );
}

function Total(props: { label: string; amount: number; side: Side; currency: string }) {
  return (
    <p class="breakdown-total">
      <span>{props.label}</span>
      <span class={`figures ${props.side}`}>{formatSignedMoney(props.amount, props.currency)}</span>
    </p>
  );
}

function hiddenNote(count: number): string {
  return count === 1
    ? `${count} hidden card not counted above - unhide on the Dashboard or Cards page to include it.`
    : `${count} hidden cards not counted above - unhide on the Dashboard or Cards page to include them.`;
}

export function NetWorthBreakdown(props: {
  split: NetWorthSplit;
  netWorth: number;
  currency: string;
  onClose: () => void;
}) {
  const { split, currency } = props;
  const area = useRef<HTMLDivElement>(null);
  useModal(props.onClose, { closeOnEscape: true, outsideOf: area });
  return (
    <div class="breakdown-area" ref={area}>
      <Backdrop label="Close breakdown" onClose={props.onClose} />
      <section class="breakdown-panel" role="dialog" aria-labelledby="breakdown-title">
        <h2 id="breakdown-title">Assets vs Liabilities</h2>
        <h3 class="positive">Assets</h3>
        <Lines
          lines={split.assets}
          side="positive"
          empty="No asset balances."
          currency={currency}
        />
        <Total
          label="Total Assets"
          amount={split.totalAssets}
          side="positive"
          currency={currency}
        />
        <h3 class="negative">Liabilities</h3>
        <Lines
          lines={split.liabilities}
          side="negative"
          empty="No outstanding balances owed."
          currency={currency}
        />
        <Total
          label="Total Liabilities"
          amount={split.totalLiabilities}
          side="negative"
          currency={currency}
        />
        <p class="breakdown-net">
          <span>Net Worth</span>
          <span class="figures">{formatSignedMoney(props.netWorth, currency)}</span>
        </p>
        {split.hiddenCount > 0 && <p class="breakdown-note">{hiddenNote(split.hiddenCount)}</p>}
      </section>
    </div>
  );
}
