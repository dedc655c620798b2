// The Assets tab: the asset total and gain or loss, then every asset (newest first) with its
// value, its gain when known and the paid share of what is still owed on it.
import { Icon, type IconName } from '../../components/icons';
import { Link } from '../../components/Link';
import type { AssetList } from '../../api/dashboardTypes';
import { formatMoney, formatMoneyChange } from '../../lib/money';
import { TabEmpty, TabFooter, ViewAll } from './tabParts';

// Appliances share the furniture icon; any other type has the plain box.
const TYPE_ICONS: Record<string, IconName> = {
  Vehicle: 'car',
  Property: 'assets',
  Electronics: 'monitor',
  Furniture: 'sofa',
  Appliance: 'sofa',
  Jewelry: 'gem',
  Clothing: 'shirt',
};

export function AssetsList(props: {
  assets: AssetList;
  assetTotal: number;
  gainLoss: number;
  rows: number;
  currency: string;
  onNew: () => void;
}) {
  const { assets, currency } = props;
  if (assets.total === 0)
    return (
      <TabEmpty
        title="No assets yet"
        hint="Track property, vehicles, electronics, and other items you own."
      >
        <button type="button" class="tab-action" onClick={props.onNew}>
          Add your first asset
        </button>
      </TabEmpty>
    );
  return (
    <>
      <div class="tab-figures two">
        <p>
          <span class="tab-detail">Total</span>
          <span class="figures">{formatMoney(props.assetTotal, currency)}</span>
        </p>
        {props.gainLoss !== 0 && (
          <p>
            <span class="tab-detail">Gain/Loss</span>
            <span class={`figures ${props.gainLoss > 0 ? 'is-positive' : 'is-negative'}`}>
              {formatMoneyChange(props.gainLoss, currency)}
            </span>
          </p>
        )}
      </div>
      <ul class="dash-list">
        {assets.rows.slice(0, props.rows).map((asset) => (
          <li key={asset.id} class="dash-row asset-row">
            <span class={asset.category === 'appreciating' ? 'asset-icon is-positive' : 'asset-icon is-negative'}>
              <Icon name={TYPE_ICONS[asset.asset_type] ?? 'box'} size={18} />
            </span>
            <div class="row-main">
              <span class="row-title">{asset.name}</span>
              <span class="row-sub">
                {asset.asset_type + (asset.year !== null ? ` · ${asset.year}` : '')}
              </span>
              {asset.paidShare !== null && (
                <span class="paid-line">
                  <span class="thin-meter" aria-hidden="true">
                    <span style={{ width: `${Math.min(asset.paidShare, 100)}%` }} />
                  </span>
                  <span class="row-sub">{`${formatMoney(asset.remaining_balance ?? 0, currency)} left`}</span>
                </span>
              )}
            </div>
            <span class="row-side asset-figures">
              <span class="figures">
                {asset.value_known ? formatMoney(asset.current_value, currency) : '—'}
              </span>
              {asset.gain !== null && (
                <span class={`figures ${asset.gain >= 0 ? 'is-positive' : 'is-negative'}`}>
                  {formatMoneyChange(asset.gain, currency)}
                </span>
              )}
              <Link href="/assets" class="tab-link">
                View on Assets page
              </Link>
            </span>
          </li>
        ))}
      </ul>
      <TabFooter>
        <ViewAll href="/assets" />
      </TabFooter>
    </>
  );
}
