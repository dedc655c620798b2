// The expanded row's six tabs. The panel reads the asset's value history and repairs when it
// opens (and the history again when the value changes, both when a write was refused because
// the store moved on); only the newest read is shown, so a late answer never fills the tabs of
// what is now shown with an older read.
import { useRef, useState } from 'preact/hooks';
import { DetailTabs } from '../../components/DetailTabs';
import type { AssetRow, RepairFields } from '../../api/assets';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { useLatest } from '../../lib/useLatest';
import { DetailsTab, InsuranceTab, MaintenanceTab } from './AssetInfoTabs';
import { MonthlyCostTab } from './MonthlyCostTab';
import { RepairsTab } from './RepairsTab';
import { ValueTrendTab } from './ValueTrendTab';
import type { AssetRepair, AssetValuePoint } from '../../api/assetTypes';
import { listAssetRepairs, listAssetValueHistory } from '../../api/assets';

type TabId = 'details' | 'insurance' | 'maintenance' | 'repairs' | 'costs' | 'trend';

const TABS: [TabId, string][] = [
  ['details', 'Details'],
  ['insurance', 'Insurance'],
  ['maintenance', 'Maintenance'],
  ['repairs', 'Repairs'],
  ['costs', 'Monthly Cost'],
  ['trend', 'Value Trend'],
];

export function AssetDetailPanel(props: {
  row: AssetRow;
  currency: string;
  today: string;
  // A repair added or deleted: the row's figures change with it.
  onChanged: () => Promise<void>;
}) {
  const { row, currency } = props;
  const [tab, setTab] = useState<TabId>('details');
  const [repairsRead, setRepairsRead] = useState(0);
  const [storeMoves, setStoreMoves] = useState(0);
  useReloadWhenStoreMoved(() => setStoreMoves((count) => count + 1));
  const history = useLatest<AssetValuePoint[]>(
    () => listAssetValueHistory(row.id),
    [row.id, row.current_value, row.value_known, storeMoves],
  );
  const repairs = useLatest<AssetRepair[]>(
    () => listAssetRepairs(row.id),
    [row.id, repairsRead, storeMoves],
  );
  // The repair form's entries outlive its closing ("Cancel" keeps them) but not the panel.
  const repairDraft = useRef<RepairFields>({ date: props.today, description: '', cost: '', shop: '' });

  return (
    <div class="plan-detail">
      <DetailTabs label="Asset details" tabs={TABS} chosen={tab} onChoose={setTab} />
      <div class="detail-body" role="tabpanel">
        {tab === 'details' && <DetailsTab row={row} currency={currency} />}
        {tab === 'insurance' && <InsuranceTab row={row} currency={currency} />}
        {tab === 'maintenance' && <MaintenanceTab row={row} />}
        {tab === 'repairs' && (
          <RepairsTab
            assetId={row.id}
            repairs={repairs}
            total={row.repairsTotal}
            currency={currency}
            today={props.today}
            draft={repairDraft}
            onChanged={() => {
              setRepairsRead((count) => count + 1);
              props.onChanged();
            }}
          />
        )}
        {tab === 'costs' && <MonthlyCostTab row={row} currency={currency} />}
        {tab === 'trend' && <ValueTrendTab points={history} currency={currency} />}
      </div>
    </div>
  );
}
