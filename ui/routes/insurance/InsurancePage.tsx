// The insurance page (/insurance): the tiles, the type filter with the expiry legend and the
// table of stored policies and of those derived from assets, each expanding into its details,
// linked asset and timeline; the policy dialog and deletion of stored policies. Every figure and
// mark is the core's (plugin:assets|insurance_overview), read again after each change, the
// newest read winning.
import { useEffect, useRef, useState } from 'preact/hooks';
import { ConfirmDialog } from '../../components/ConfirmDialog';
import { PageGuide } from '../../components/GuideDialog';
import { PlanFilterBar } from '../../components/PlanFilterBar';
import { PLAN_CONFIRM_LOOK, PlanHeader } from '../../components/PlanHeader';
import { InsurancePolicyDialog } from '../../entry/InsurancePolicyDialog';
import { POLICY_TYPES } from '../../entry/policyTypes';
import {
  insuranceOverview,
  type InsuranceOverview,
  type PolicyFilter,
  type PolicyRow,
} from '../../lib/assets';
import { deleteInsurancePolicy, listAssets } from '../../lib/planning';
import { refusalText } from '../../lib/refusal';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import type { Asset } from '../../lib/types';
import { InsuranceTiles } from './InsuranceTiles';
import { INSURANCE_GUIDE, INSURANCE_TIP } from './insuranceGuide';
import { PolicyTable } from './PolicyTable';
import '../../components/panels.css';
import './insurance.css';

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

interface Loaded {
  overview: InsuranceOverview;
  assets: Asset[];
}

// The dialog's subject: a new policy (null) or the stored one edited.
type Editing = { policy: PolicyRow | null } | null;

export function InsurancePage() {
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const [filter, setFilter] = useState<PolicyFilter>('all');
  const [expandedKey, setExpandedKey] = useState<string | null>(null);
  const [editing, setEditing] = useState<Editing>(null);
  const [deleting, setDeleting] = useState<PolicyRow | null>(null);
  const latestLoad = useRef(0);

  async function reload(chosen: PolicyFilter = filter) {
    const load = ++latestLoad.current;
    try {
      const [overview, assets] = await Promise.all([insuranceOverview(chosen), listAssets()]);
      if (load === latestLoad.current) setLoaded({ overview, assets });
    } catch (refusal) {
      if (load !== latestLoad.current) return;
      setFailure(refusalText(refusal));
      showToast(`Couldn't load the policies: ${refusalText(refusal)}`, 'error');
    }
  }

  useEffect(() => {
    reload();
  }, []);

  async function confirmDelete(row: PolicyRow) {
    try {
      await deleteInsurancePolicy(row.id);
    } catch (refusal) {
      couldNotSave(refusal);
      return;
    }
    setDeleting(null);
    if (expandedKey === row.key) setExpandedKey(null);
    showToast('Policy deleted');
    await reload();
  }

  if (!loaded) {
    return (
      <div class="plan-page insurance-page">
        <p class="plan-empty">{failure ? `Couldn't load the policies: ${failure}` : 'Loading...'}</p>
      </div>
    );
  }
  const { overview, assets } = loaded;
  const count = overview.totals.count;
  return (
    <div class="plan-page insurance-page">
      <PlanHeader
        title="Insurance"
        icon="insurance"
        action="New Policy"
        onAction={() => setEditing({ policy: null })}
      />
      <InsuranceTiles totals={overview.totals} currency={overview.currency} />
      <PlanFilterBar
        filters={FILTERS}
        chosen={filter}
        count={`${count} ${count === 1 ? 'policy' : 'policies'}`}
        legend={overview.anyRows ? EXPIRY_LEGEND : null}
        onChoose={(chosen) => {
          setFilter(chosen);
          reload(chosen);
        }}
      />
      <PolicyTable
        rows={overview.rows}
        assets={assets}
        currency={overview.currency}
        expandedKey={expandedKey}
        onExpand={(key) => setExpandedKey(expandedKey === key ? null : key)}
        onEdit={(policy) => setEditing({ policy })}
        onDelete={setDeleting}
        onAdd={() => setEditing({ policy: null })}
      />
      {editing && (
        <InsurancePolicyDialog
          policy={editing.policy}
          assets={assets}
          onSaved={() => {
            setEditing(null);
            reload();
          }}
          onClose={() => setEditing(null)}
        />
      )}
      {deleting && (
        <ConfirmDialog
          title="Delete Policy?"
          text={`${deleting.name} will be permanently removed.`}
          confirmLabel="Delete"
          look={PLAN_CONFIRM_LOOK}
          onConfirm={() => confirmDelete(deleting)}
          onClose={() => setDeleting(null)}
        />
      )}
      <PageGuide title="Insurance Guide" sections={INSURANCE_GUIDE} tip={INSURANCE_TIP} />
    </div>
  );
}
