// The five cells: the annual and the lifetime limit with what is left of each, how much of each
// is used, and the balance of the card that holds the account.
import { Meter } from '../../components/Meter';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import type { MeterLevel } from '../../api/accountsPage';
import type { TfsaOverview } from '../../api/tfsa';
import { formatPercent } from '../../lib/numbers';

// "Over by <amount>" once exceeded, else "<amount> remaining"; nothing without a limit.
function RemainderLine(props: { remaining: number | null; isOver: boolean; currency: string }) {
  const { remaining, isOver, currency } = props;
  if (remaining === null) return null;
  return isOver ? (
    <span class="plan-subline negative">{`Over by ${formatMoney(remaining, currency)}`}</span>
  ) : (
    <span class="plan-subline">{`${formatMoney(remaining, currency)} remaining`}</span>
  );
}

function LimitCell(props: {
  label: string;
  limit: number | null;
  used: number;
  remaining: number | null;
  isOver: boolean;
  currency: string;
}) {
  const { currency } = props;
  return (
    <div class="plan-cell">
      <span class="plan-cell-label">{props.label}</span>
      <span class="plan-subline figures">
        {props.limit === null ? '--' : formatMoney(props.limit, currency)}
      </span>
      <span class="plan-figure">{formatMoney(props.used, currency)}</span>
      <RemainderLine remaining={props.remaining} isOver={props.isOver} currency={currency} />
    </div>
  );
}

function UseRow(props: { label: string; use: number; level: MeterLevel; isOver: boolean }) {
  return (
    <div class="tfsa-use-row">
      <div class="tfsa-use-head">
        <span>{props.label}</span>
        <span class={`figures ${props.isOver ? 'negative' : 'primary-text'}`}>
          {`${formatPercent(props.use)}`}
        </span>
      </div>
      <Meter percent={props.use} level={props.level} label={`${props.label} use`} />
    </div>
  );
}

function BalanceCell(props: { overview: TfsaOverview }) {
  const { linkedCard, growth, currency } = props.overview;
  return (
    <div class="plan-cell">
      <span class="plan-cell-label">Account Balance</span>
      {linkedCard ? (
        <>
          <span class="plan-figure">{formatSignedMoney(linkedCard.balance, currency)}</span>
          <span>
            <span class="plan-tag">Linked</span>
          </span>
          {growth !== null && (
            <span class="plan-subline positive">
              {`Growth: ${formatSignedMoney(growth, currency)}`}
            </span>
          )}
        </>
      ) : (
        <>
          <span class="plan-figure">--</span>
          <span class="plan-subline">No linked card</span>
        </>
      )}
    </div>
  );
}

export function TfsaSummary(props: { overview: TfsaOverview }) {
  const o = props.overview;
  return (
    <section class="plan-panel surface tfsa-summary" aria-label="Summary">
      <LimitCell
        label="Annual Limit"
        limit={o.annualLimit}
        used={o.contributedThisYear}
        remaining={o.annualRemaining}
        isOver={o.isOverAnnual}
        currency={o.currency}
      />
      <LimitCell
        label="Lifetime Limit"
        limit={o.lifetimeLimit}
        used={o.lifetimeTotal}
        remaining={o.lifetimeRemaining}
        isOver={o.isOverLifetime}
        currency={o.currency}
      />
      <div class="plan-cell tfsa-use">
        <span class="plan-cell-label">Utilization</span>
        <UseRow label="Annual" use={o.annualUse} level={o.annualLevel} isOver={o.isOverAnnual} />
        <UseRow
          label="Lifetime"
          use={o.lifetimeUse}
          level={o.lifetimeLevel}
          isOver={o.isOverLifetime}
        />
      </div>
      <BalanceCell overview={o} />
    </section>
  );
}
