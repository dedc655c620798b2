// The TFSA tab: this tax year's and the lifetime contributions against their limits.
import { Link } from '../../components/Link';
import { Meter } from '../../components/Meter';
import type { DashboardFigures } from '../../api/dashboardTypes';
import { formatMoney } from '../../lib/money';
import { TabEmpty, TabFooter } from './tabParts';
import { formatPercent } from '../../lib/numbers';

function Limit(props: { label: string; amount: number; limit: number; currency: string }) {
  const { currency } = props;
  return (
    <p>
      <span class="tab-detail">{props.label}</span>
      <span class="figures">{formatMoney(props.amount, currency)}</span>
      <span class="row-sub">{`of ${formatMoney(props.limit, currency)}`}</span>
    </p>
  );
}

function UsageBar(props: { label: string; usage: number }) {
  return (
    <div class="tfsa-usage">
      <p class="tfsa-line">
        <span class="tab-detail">{props.label}</span>
        <span class="figures">{`${formatPercent(props.usage)}`}</span>
      </p>
      <Meter percent={props.usage} label={props.label} />
    </div>
  );
}

export function TfsaPanel(props: { figures: DashboardFigures; count: number; currency: string }) {
  const { figures, currency } = props;
  const tracker = (
    <Link href="/tfsa" class="tab-action">
      Open TFSA Tracker
    </Link>
  );
  if (props.count === 0)
    return (
      <TabEmpty
        title="No TFSA contributions logged"
        hint="Track your tax-free savings account contributions and growth."
      >
        {tracker}
      </TabEmpty>
    );
  return (
    <>
      <div class="tab-figures two">
        <Limit
          label="This Year"
          amount={figures.tfsaThisYear}
          limit={figures.annualLimit}
          currency={currency}
        />
        <Limit
          label="Lifetime"
          amount={figures.tfsaLifetime}
          limit={figures.lifetimeLimit}
          currency={currency}
        />
      </div>
      <UsageBar label="Annual usage" usage={figures.annualUsage} />
      <UsageBar label="Lifetime usage" usage={figures.lifetimeUsage} />
      <p class="tab-note">
        {`${props.count} ${props.count === 1 ? 'contribution' : 'contributions'} logged`}
      </p>
      <TabFooter>{tracker}</TabFooter>
    </>
  );
}
