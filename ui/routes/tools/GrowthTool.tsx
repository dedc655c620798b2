// Account growth: up to four accounts or temporary cards projected side by side, with saved
// comparisons.
import { useCallback, useEffect, useState } from 'preact/hooks';
import {
  type GrowthAccount,
  type GrowthFrequency,
  type GrowthHorizon,
  type GrowthSlot,
  growthAccounts,
  growthProjection,
} from '../../api/comparisonTools';
import { formatMoney } from '../../lib/money';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { SavedScenario } from '../../api/tools';
import { useWriteGuard } from '../../lib/saving';
import { useLatest } from '../../lib/useLatest';
import { GrowthResults } from './GrowthResults';
import { GrowthSlotEditor } from './GrowthSlotEditor';
import { SavedComparisons } from './SavedComparisons';
import type { ScenarioStore } from './useScenarios';

const MAX_SLOTS = 4;
const PALETTE = [
  '#3ddcff',
  '#8b7bff',
  '#4ade80',
  '#fb7185',
  '#fbbf24',
  '#22d3ee',
  '#a78bfa',
  '#f472b6',
];
const HORIZONS: { years: GrowthHorizon; label: string }[] = [
  { years: 1, label: '1 Year' },
  { years: 5, label: '5 Years' },
  { years: 10, label: '10 Years' },
];

// A slot's identity on the page: its creation time with a random fraction.
const newTempId = () => Date.now() + Math.random();

function accountSlot(account: GrowthAccount): GrowthSlot {
  return {
    tempId: newTempId(),
    dbId: account.id,
    name: account.slotName,
    color: account.color,
    balance: String(account.balance),
    rate: String(account.rate),
    interestType: account.interestType === 'simple' ? 'simple' : 'compound',
    freq: account.frequency as GrowthFrequency,
    contribution: '',
  };
}

// A stored slot as the editors hold it: every figure as text.
function loadedSlot(stored: Record<string, unknown>): GrowthSlot {
  const text = (key: string) =>
    stored[key] === null || stored[key] === undefined ? '' : String(stored[key]);
  return {
    tempId: typeof stored.tempId === 'number' ? stored.tempId : newTempId(),
    dbId: typeof stored.dbId === 'number' ? stored.dbId : null,
    name: text('name'),
    color: text('color'),
    balance: text('balance'),
    rate: text('rate'),
    interestType: stored.interestType === 'simple' ? 'simple' : 'compound',
    freq: (text('freq') || 'monthly') as GrowthFrequency,
    contribution: text('contribution'),
  };
}

function AccountList(props: {
  accounts: GrowthAccount[];
  slots: GrowthSlot[];
  money: (amount: number) => string;
  onToggle: (account: GrowthAccount) => void;
}) {
  return (
    <ul class="tool-accounts">
      {props.accounts.map((account) => {
        const chosen = props.slots.some((slot) => slot.dbId === account.id);
        return (
          <li key={account.id}>
            <button
              type="button"
              role="checkbox"
              aria-checked={chosen}
              onClick={() => props.onToggle(account)}
            >
              <span
                class="tool-check"
                style={
                  chosen ? { background: account.color, borderColor: account.color } : undefined
                }
              />
              <span class="tool-dot" style={{ background: account.color }} />
              <span class="tool-account-name">{account.name}</span>
              <span class="tool-account-type">{account.typeLabel}</span>
              <span class="figures">{props.money(account.balance)}</span>
            </button>
          </li>
        );
      })}
    </ul>
  );
}

export function GrowthTool(props: { store: ScenarioStore; currency: string }) {
  const [accounts, setAccounts] = useState<GrowthAccount[]>([]);
  const [slots, setSlots] = useState<GrowthSlot[]>([]);
  const [horizon, setHorizon] = useState<GrowthHorizon>(1);
  const [label, setLabel] = useState('');
  const money = useCallback(
    (amount: number) => formatMoney(amount, props.currency),
    [props.currency],
  );
  const projection = useLatest(
    slots.length >= 2 ? () => growthProjection(slots, horizon) : null,
    [slots, horizon],
  );

  useEffect(() => {
    growthAccounts().then(setAccounts, (refusal) => showToast(refusalText(refusal), 'error'));
  }, []);

  function toggle(account: GrowthAccount) {
    setSlots((current) => {
      if (current.some((slot) => slot.dbId === account.id))
        return current.filter((slot) => slot.dbId !== account.id);
      return current.length < MAX_SLOTS ? [...current, accountSlot(account)] : current;
    });
  }

  function addTemporary() {
    setSlots((current) =>
      current.length >= MAX_SLOTS
        ? current
        : [
            ...current,
            {
              tempId: newTempId(),
              dbId: null,
              name: '',
              color: PALETTE[current.length % PALETTE.length],
              balance: '',
              rate: '',
              interestType: 'compound',
              freq: 'monthly',
              contribution: '',
            },
          ],
    );
  }

  const change = (tempId: number) => (patch: Partial<GrowthSlot>) =>
    setSlots((current) =>
      current.map((slot) => (slot.tempId === tempId ? { ...slot, ...patch } : slot)),
    );

  const saving = useWriteGuard();
  const save = () =>
    saving.run(async () => {
      const answer = await props.store.save('account-growth', {
        label,
        slots,
        horizonYears: horizon,
      });
      if (!answer?.saved) return;
      setLabel('');
      showToast('Comparison saved');
    });

  function load(record: SavedScenario) {
    const stored = Array.isArray(record.slots) ? record.slots : [];
    setSlots(stored.map((slot) => loadedSlot(slot as Record<string, unknown>)));
    setHorizon(record.horizonYears === 5 || record.horizonYears === 10 ? record.horizonYears : 1);
    showToast('Loaded');
  }

  async function remove(record: SavedScenario) {
    if (await props.store.remove('account-growth', record.id)) showToast('Comparison removed');
  }

  return (
    <div class="tool-layout">
      <section class="tool-form surface">
        <h2>Select Accounts</h2>
        <p class="tool-note">
          Pick up to 4 accounts to compare, or create temporary cards below. Add at least 2 to see
          results.
        </p>
        <AccountList accounts={accounts} slots={slots} money={money} onToggle={toggle} />
        {slots.length < MAX_SLOTS && (
          <button type="button" class="tool-link" onClick={addTemporary}>
            Create a temporary card
          </button>
        )}
        {slots.length > 0 && <h3 class="section-label">{`Card Settings (${slots.length}/4)`}</h3>}
        {slots.map((slot) => (
          <GrowthSlotEditor
            key={slot.tempId}
            slot={slot}
            accountName={accounts.find((account) => account.id === slot.dbId)?.name}
            onChange={change(slot.tempId)}
            onRemove={() => setSlots((current) => current.filter((s) => s.tempId !== slot.tempId))}
          />
        ))}
        <h3 class="section-label">Projection Horizon</h3>
        <div class="tool-toggle" role="group" aria-label="Projection Horizon">
          {HORIZONS.map((choice) => (
            <button
              key={choice.years}
              type="button"
              aria-pressed={horizon === choice.years}
              onClick={() => setHorizon(choice.years)}
            >
              {choice.label}
            </button>
          ))}
        </div>
        <SavedComparisons
          labelPlaceholder="Label (optional)"
          label={label}
          onLabel={setLabel}
          onSave={save}
          saving={saving.busy}
          clearLabel="Clear All"
          onClear={() => {
            setSlots([]);
            setHorizon(1);
          }}
          list={props.store.lists['account-growth']}
          detail={(record) => {
            const count = Array.isArray(record.slots) ? record.slots.length : 0;
            return `${count} cards · ${String(record.horizonYears)}y horizon`;
          }}
          onLoad={load}
          onRemove={remove}
        />
      </section>
      <section class="tool-result surface">
        <h2>Growth Comparison</h2>
        <GrowthResults projection={projection} slots={slots} horizon={horizon} money={money} />
      </section>
    </div>
  );
}
