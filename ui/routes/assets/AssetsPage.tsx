// The asset register (/assets): the summary tiles, the filter, the value-health legend and the
// table of assets, each expanding into its detail tabs, with the editor, the value updated in
// place and deletion. Every figure and mark is the core's (plugin:assets|asset_register); the
// page reads it again after each change, the newest read winning.
import { useEffect, useRef, useState } from 'preact/hooks';
import { ConfirmDialog } from '../../components/ConfirmDialog';
import { PageGuide } from '../../components/GuideDialog';
import { PlanFilterBar } from '../../components/PlanFilterBar';
import { PLAN_CONFIRM_LOOK, PlanHeader } from '../../components/PlanHeader';
import { AssetEditorDialog } from '../../entry/AssetEditorDialog';
import { assetRegister, type AssetFilter, type AssetRegister, type AssetRow } from '../../lib/assets';
import { todayString } from '../../lib/data';
import { listAccountsWithBalances } from '../../lib/ledger';
import { deleteAsset } from '../../lib/planning';
import { listRecurring } from '../../lib/recurring';
import { refusalText } from '../../lib/refusal';
import { couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import type { Asset, RecurringTransaction } from '../../lib/types';
import { HEALTH_LEGEND } from './HealthMark';
import { AssetSummary } from './AssetSummary';
import { AssetTable } from './AssetTable';
import { ASSETS_GUIDE, ASSETS_TIP } from './assetsGuide';
import '../../components/panels.css';
import './assets.css';

const FILTERS = [
  ['all', 'All'],
  ['appreciating', 'Appreciating'],
  ['depreciating', 'Depreciating'],
] as const;

interface Loaded {
  register: AssetRegister;
  cards: { id: number; name: string }[];
  recurring: RecurringTransaction[];
  today: string;
}

// The editor's subject: a new asset (null) or the one edited.
type Editing = { asset: Asset | null } | null;

export function AssetsPage() {
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const [filter, setFilter] = useState<AssetFilter>('all');
  const [expandedId, setExpandedId] = useState<number | null>(null);
  const [editing, setEditing] = useState<Editing>(null);
  const [deleting, setDeleting] = useState<AssetRow | null>(null);
  const latestLoad = useRef(0);

  async function reload(chosen: AssetFilter = filter) {
    const load = ++latestLoad.current;
    try {
      const [register, cards, recurring, today] = await Promise.all([
        assetRegister(chosen),
        listAccountsWithBalances(),
        listRecurring(),
        todayString(),
      ]);
      if (load !== latestLoad.current) return;
      setLoaded({ register, cards: cards.map(({ id, name }) => ({ id, name })), recurring, today });
    } catch (refusal) {
      if (load !== latestLoad.current) return;
      setFailure(refusalText(refusal));
      showToast(`Couldn't load the assets: ${refusalText(refusal)}`, 'error');
    }
  }

  useEffect(() => {
    reload();
  }, []);

  function chooseFilter(chosen: AssetFilter) {
    setFilter(chosen);
    reload(chosen);
  }

  async function confirmDelete(row: AssetRow) {
    try {
      await deleteAsset(row.id);
    } catch (refusal) {
      couldNotSave(refusal);
      return;
    }
    setDeleting(null);
    if (expandedId === row.id) setExpandedId(null);
    showToast('Asset deleted');
    await reload();
  }

  if (!loaded) {
    return (
      <div class="plan-page assets-page">
        <p class="plan-empty">{failure ? `Couldn't load the assets: ${failure}` : 'Loading...'}</p>
      </div>
    );
  }
  const { register } = loaded;
  const openEditor = (asset: Asset | null) => setEditing({ asset });
  return (
    <div class="plan-page assets-page">
      <PlanHeader
        title="Assets"
        icon="assets"
        action="New Asset"
        onAction={() => openEditor(null)}
      />
      <AssetSummary summary={register.summary} currency={register.currency} />
      <PlanFilterBar
        filters={FILTERS}
        chosen={filter}
        count={`${register.count} ${register.count === 1 ? 'asset' : 'assets'}`}
        legend={register.anyAssets ? HEALTH_LEGEND : null}
        onChoose={chooseFilter}
      />
      <AssetTable
        rows={register.assets}
        currency={register.currency}
        today={loaded.today}
        expandedId={expandedId}
        onExpand={(id) => setExpandedId(expandedId === id ? null : id)}
        onEdit={openEditor}
        onDelete={setDeleting}
        onAdd={() => openEditor(null)}
        onChanged={() => reload()}
      />
      {editing && (
        <AssetEditorDialog
          asset={editing.asset}
          today={loaded.today}
          cards={loaded.cards}
          recurring={loaded.recurring}
          onSaved={() => {
            setEditing(null);
            reload();
          }}
          onClose={() => setEditing(null)}
        />
      )}
      {deleting && (
        <ConfirmDialog
          title="Delete Asset?"
          text={`${deleting.name} will be permanently removed.`}
          confirmLabel="Delete"
          look={PLAN_CONFIRM_LOOK}
          onConfirm={() => confirmDelete(deleting)}
          onClose={() => setDeleting(null)}
        />
      )}
      <PageGuide title="Assets Guide" sections={ASSETS_GUIDE} tip={ASSETS_TIP} />
    </div>
  );
}
