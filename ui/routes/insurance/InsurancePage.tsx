// The insurance page (/insurance): the tiles, the type filter with the expiry legend and the
// table of stored policies and of those derived from assets, each expanding into its details,
// linked asset and timeline; the policy dialog and deletion of stored policies. Every figure and
// mark is the core's (plugin:assets|insurance_overview), read again after each change, the
// newest read winning.
import { useState } from 'preact/hooks';
import { DeleteRecordDialog } from '../../components/DeleteRecordDialog';
import { PageGuide } from '../../components/GuideDialog';
import { PlanFilterBar } from '../../components/PlanFilterBar';
import { PlanHeader } from '../../components/PlanHeader';
import { InsurancePolicyDialog } from '../../dialogs/insurance/InsurancePolicyDialog';
import { POLICY_TYPES } from '../../dialogs/insurance/policyTypes';
import { insuranceOverview, type PolicyFilter, type PolicyRow } from '../../api/assets';
import { usePageRead } from '../../lib/usePageRead';
import { usePlanRecords } from '../../lib/usePlanRecords';
import { InsuranceTiles } from './InsuranceTiles';
import { INSURANCE_GUIDE, insuranceTip } from './insuranceGuide';
import { PolicyTable } from './PolicyTable';
import '../../components/panels.css';
import './insurance.css';
import { deleteInsurancePolicy, listAssets } from '../../api/assets';

const FILTERS: readonly (readonly [PolicyFilter, string])[] = [
  ['all', 'All'],
  ...POLICY_TYPES.map((info) => [info.type, info.label] as const),
];

const EXPIRY_LEGEND = {
  title: 'Expiry Status',
  items: [
    ['bad', 'Expired'],
    ['warn', 'Expiring within 30 days'],
    ['good', 'Active'],
  ],
} as const;

// The rows with every asset, for the linked-asset tab and the dialog's select.
async function readPage(filter: PolicyFilter) {
  const [overview, assets] = await Promise.all([insuranceOverview(filter), listAssets()]);
  return { overview, assets };
}

export function InsurancePage() {
  const page = usePageRead(readPage, 'all' as PolicyFilter, 'the policies');
  const [filter, setFilter] = useState<PolicyFilter>('all');
  const records = usePlanRecords((row: PolicyRow) => row.key);
  if (!page.loaded) return <p class="plan-page plan-empty">{page.failure ?? 'Loading...'}</p>;

  const { overview, assets } = page.loaded;
  const reload = () => page.reload();
  const count = overview.totals.count;
  const { editing, deleting } = records;
  return (
    <div class="plan-page insurance-page">
      <PlanHeader
        title="Insurance"
        icon="insurance"
        action="New Policy"
        onAction={() => records.edit(null)}
      />
      <InsuranceTiles totals={overview.totals} currency={overview.currency} />
      <PlanFilterBar
        filters={FILTERS}
        chosen={filter}
        count={`${count} ${count === 1 ? 'policy' : 'policies'}`}
        legend={overview.anyRows ? EXPIRY_LEGEND : null}
        onChoose={(chosen) => {
          setFilter(chosen);
          page.reload(chosen);
        }}
      />
      <PolicyTable
        rows={overview.rows}
        assets={assets}
        currency={overview.currency}
        expandedKey={records.expanded}
        onExpand={records.toggle}
        onEdit={records.edit}
        onDelete={records.askDelete}
        onAdd={() => records.edit(null)}
      />
      {editing && (
        <InsurancePolicyDialog
          policy={editing.record}
          assets={assets}
          onSaved={() => {
            records.closeEditor();
            reload();
          }}
          onClose={records.closeEditor}
        />
      )}
      {deleting && (
        <DeleteRecordDialog
          kind="Policy"
          name={deleting.name}
          remove={() => deleteInsurancePolicy(deleting)}
          onDeleted={() => {
            records.deleted();
            reload();
          }}
          onClose={records.closeDelete}
        />
      )}
      <PageGuide title="Insurance Guide" sections={INSURANCE_GUIDE} tip={insuranceTip(overview)} />
    </div>
  );
}
