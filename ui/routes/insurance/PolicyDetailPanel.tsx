// The expanded policy's tabs: its details, the asset it is linked to and its timeline. The
// panel starts on Details each time a row is expanded.
import { useState } from 'preact/hooks';
import { DetailTabs } from '../../components/DetailTabs';
import { Facts } from '../../components/Facts';
import { Icon } from '../../components/icons';
import { Link } from '../../components/Link';
import { assetTypeIcon } from '../../dialogs/assets/assetForm';
import { policyTypeInfo } from '../../dialogs/insurance/policyTypes';
import type { PolicyRow } from '../../api/assets';
import { formatMoney } from '../../lib/money';
import { EXPIRY_TONES } from './ExpiryMarks';
import { PolicyTimeline } from './PolicyTimeline';
import type { Asset } from '../../api/assetTypes';

type TabId = 'details' | 'asset' | 'timeline';

const TABS: [TabId, string][] = [
  ['details', 'Details'],
  ['asset', 'Linked Asset'],
  ['timeline', 'Timeline'],
];

function DetailsTab(props: { row: PolicyRow; currency: string }) {
  const { row, currency } = props;
  const money = (amount: number | null) => (amount === null ? '—' : formatMoney(amount, currency));
  return (
    <Facts
      facts={[
        ['Type', policyTypeInfo(row.policy_type).label],
        ['Provider', row.provider || '—'],
        ['Policy #', row.policy_number || '—'],
        ['Status', <span class={EXPIRY_TONES[row.expiryState]}>{row.status}</span>],
        ['Monthly Premium', row.monthly_premium > 0 ? money(row.monthly_premium) : '—'],
        ['Annual Premium', money(row.annual_premium)],
        ['Coverage Amount', money(row.coverage_amount)],
        ['Beneficiary', row.beneficiary || '—'],
        ['Start Date', row.start_date || null],
        ['Expiry Date', row.expiry_date || null],
        ['Notes', row.notes || null],
      ]}
    />
  );
}

function LinkedAssetTab(props: { row: PolicyRow; assets: Asset[]; currency: string }) {
  const { row } = props;
  const asset = props.assets.find((candidate) => candidate.id === row.asset_id);
  if (!asset) return <p class="plan-empty">No asset linked to this policy.</p>;
  const parts = [asset.asset_type];
  if (asset.purchase_date) parts.push(`bought ${asset.purchase_date}`);
  if (asset.current_value !== 0) parts.push(formatMoney(asset.current_value, props.currency));
  return (
    <div class="linked-asset">
      <div class="linked-asset-row">
        <span class={`type-icon ${asset.category}`}>
          <Icon name={assetTypeIcon(asset.asset_type)} size={18} />
        </span>
        <span class="linked-asset-name">{asset.name}</span>
        <span class="linked-asset-facts">{parts.join(' | ')}</span>
        <Link href="/assets" class="small-button">
          Open Assets
        </Link>
      </div>
      {row.source === 'asset' && (
        <p class="plan-note">
          This policy comes from the asset's insurance fields. Edit it on the Assets page.
        </p>
      )}
    </div>
  );
}

export function PolicyDetailPanel(props: { row: PolicyRow; assets: Asset[]; currency: string }) {
  const [tab, setTab] = useState<TabId>('details');
  return (
    <div class="plan-detail">
      <DetailTabs label="Policy details" tabs={TABS} chosen={tab} onChoose={setTab} />
      <div class="detail-body" role="tabpanel">
        {tab === 'details' && <DetailsTab row={props.row} currency={props.currency} />}
        {tab === 'asset' && <LinkedAssetTab {...props} />}
        {tab === 'timeline' && <PolicyTimeline row={props.row} />}
      </div>
    </div>
  );
}
