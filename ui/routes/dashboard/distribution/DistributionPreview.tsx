// The preview both dialogs share: the meter with the allocated and left-over percentages, then
// the lines the dialog gives (its source, one per valid row, what remains).
import type { ComponentChildren } from 'preact';
import { Meter } from '../../../components/Meter';
import { formatMoney } from '../../../lib/money';
import { formatNumber, formatPercent } from '../../../lib/numbers';
import type { DistributionFigures, DistributionRow } from '../../../api/distributionTypes';
import type { AccountWithBalance } from '../../../api/ledgerTypes';

export function PreviewMeter(props: { figures: DistributionFigures; leftWord: string }) {
  const { figures } = props;
  return (
    <>
      <Meter
        percent={figures.totalPercent}
        level={figures.over ? 'over' : 'normal'}
        label="Allocated"
      />
      <p class="meter-text preview-split">
        <span>{`${formatPercent(figures.totalPercent)} allocated`}</span>
        <span>{`${formatPercent(figures.remainingPercent)} ${props.leftWord}`}</span>
      </p>
    </>
  );
}

export function PreviewLine(props: { label: string; value: string; class?: string }) {
  return (
    <div class={props.class ? `preview-line ${props.class}` : 'preview-line'}>
      <span>{props.label}</span>
      <span class="figures">{props.value}</span>
    </div>
  );
}

// One line per valid row: its card, its share in per cent and what it receives.
export function ShareLines(props: {
  rows: DistributionRow[];
  figures: DistributionFigures;
  cards: AccountWithBalance[];
  currency: string;
  label: (name: string, percent: string, amount: string) => string;
}) {
  return (
    <>
      {props.rows.map((row, index) => {
        const share = props.figures.rows[index];
        const card = props.cards.find((c) => c.id === row.accountId);
        if (!share?.valid || !card) return null;
        const amount = formatMoney(share.amount, props.currency);
        return (
          <PreviewLine
            key={index}
            class="positive"
            label={props.label(card.name, formatNumber(share.percent, 0, 2), amount)}
            value={`+${amount}`}
          />
        );
      })}
    </>
  );
}

export function PreviewBox(props: { children: ComponentChildren }) {
  return (
    <section class="distribution-preview" aria-label="Preview">
      <h3>Preview</h3>
      {props.children}
    </section>
  );
}
