// The asset register (/assets): the summary tiles, the filter, the value-health legend and the
// table of assets, each expanding into its detail tabs, with the editor, the value updated in
// place and deletion. Every figure and mark is the core's (plugin:assets|asset_register); the
// page reads it again after each change, the newest read winning.
import { useState } from 'preact/hooks';
import { DeleteRecordDialog } from '../../components/DeleteRecordDialog';
import { PageGuide } from '../../components/GuideDialog';
import { PlanFilterBar } from '../../components/PlanFilterBar';
import { PlanHeader } from '../../components/PlanHeader';
import { AssetEditorDialog } from '../../dialogs/assets/AssetEditorDialog';
import { assetRegister, type AssetFilter } from '../../api/assets';
import { todayString } from '../../api/settings';
import { listAccountsWithBalances } from '../../api/ledger';
import { listRecurring } from '../../api/recurring';
import { usePageRead } from '../../lib/usePageRead';
import { usePlanRecords } from '../../lib/usePlanRecords';
import { AssetSummary } from './AssetSummary';
import { AssetTable } from './AssetTable';
import { ASSETS_GUIDE, ASSETS_TIP } from './assetsGuide';
import { HEALTH_LEGEND } from './HealthMark';
import '../../components/panels.css';
import './assets.css';
import type { Asset } from '../../api/assetTypes';
import { deleteAsset } from '../../api/assets';

const FILTERS = [
  ['all', 'All'],
  ['appreciating', 'Appreciating'],
  ['depreciating', 'Depreciating'],
] as const;

// The register with what the editor offers: every card (hidden ones too) and recurring item.
async function readPage(filter: AssetFilter) {
  const [register, cards, recurring, today] = await Promise.all([
    assetRegister(filter),
    listAccountsWithBalances(),
    listRecurring(),
    todayString(),
  ]);
  return { register, cards: cards.map(({ id, name }) => ({ id, name })), recurring, today };
}

export function AssetsPage() {
  const page = usePageRead(readPage, 'all' as AssetFilter, 'the assets');
  const [filter, setFilter] = useState<AssetFilter>('all');
  const records = usePlanRecords((row: Asset) => row.id);
  const loaded = page.loaded;
  if (!loaded) return <p class="plan-page plan-empty">{page.failure ?? 'Loading...'}</p>;

  const { register } = loaded;
  const reload = () => page.reload();
  const { editing, deleting } = records;
  return (
    <div class="plan-page assets-page">
      <PlanHeader
        title="Assets"
        icon="assets"
        action="New Asset"
        onAction={() => records.edit(null)}
      />
      <AssetSummary summary={register.summary} currency={register.currency} />
      <PlanFilterBar
        filters={FILTERS}
        chosen={filter}
        count={`${register.count} ${register.count === 1 ? 'asset' : 'assets'}`}
        legend={register.anyAssets ? HEALTH_LEGEND : null}
        onChoose={(chosen) => {
          setFilter(chosen);
          page.reload(chosen);
        }}
      />
      <AssetTable
        rows={register.assets}
        currency={register.currency}
        today={loaded.today}
        expandedId={records.expanded}
        onExpand={records.toggle}
        onEdit={records.edit}
        onDelete={records.askDelete}
        onAdd={() => records.edit(null)}
        onChanged={reload}
      />
      {editing && (
        <AssetEditorDialog
          asset={editing.record}
          today={loaded.today}
          cards={loaded.cards}
          recurring={loaded.recurring}
          onSaved={() => {
            records.closeEditor();
            reload();
          }}
          onClose={records.closeEditor}
        />
      )}
      {deleting && (
        <DeleteRecordDialog
          kind="Asset"
          name={deleting.name}
          remove={() => deleteAsset(deleting)}
          onDeleted={() => {
            records.deleted();
            reload();
          }}
          onClose={records.closeDelete}
        />
      )}
      <PageGuide title="Assets Guide" sections={ASSETS_GUIDE} tip={ASSETS_TIP} />
    </div>
  );
}
