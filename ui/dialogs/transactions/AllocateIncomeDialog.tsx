// "Allocate Income": applies one allocation preset to one recorded income, one transfer per split
// from the income's card, dated with the income's date, all written together or not at all. The
// core previews every preset for the income's amount; the dialog only chooses and shows, and the
// apply carries the preset and cards as shown, so one changed meanwhile is refused, not applied.
import { useEffect, useState } from 'preact/hooks';
import { DialogHeader, Modal } from '../../components/Modal';
import { cardColor } from '../../components/cardColors';
import { allocationPreviews, applyAllocation } from '../../api/distribution';
import { formatMoney, formatSignedMoney } from '../../lib/money';
import { formatNumber } from '../../lib/numbers';
import { refusalText } from '../../lib/refusal';
import { useWriteGuard } from '../../lib/saving';
import { useReloadWhenStoreMoved } from '../../lib/storeMoved';
import { showToast } from '../../lib/toast';
import '../../components/controls.css';
import './allocateIncome.css';
import type { AllocationPreview, PresetPreview } from '../../api/distributionTypes';
import type { Transaction } from '../../api/ledgerTypes';

export interface IncomeToAllocate {
  // The income row: the core allocates it only while it is still at the version shown.
  incomeId: number;
  incomeVersion: number;
  incomeDate: string;
  incomeDescription: string;
  // The income row's amount without its sign.
  incomeAmount: number;
  // The income's card; 0 when it has none.
  sourceAccountId: number;
  currencyCode?: string;
}

// What an income row of a list allocates: its date, description and amount from its card.
export function incomeOf(row: Transaction, currencyCode: string): IncomeToAllocate {
  return {
    incomeId: row.id,
    incomeVersion: row.version,
    incomeDate: row.date,
    incomeDescription: row.description,
    incomeAmount: Math.abs(row.amount),
    sourceAccountId: row.account_id ?? 0,
    currencyCode,
  };
}

function PreviewLines(props: { preview: AllocationPreview; currency: string }) {
  const { preview, currency } = props;
  if (preview.lines.length === 0)
    return (
      <p class="allocate-note">
        This preset's cards no longer exist — pick another preset, or edit/delete it from Income
        Allocation.
      </p>
    );
  return (
    <ul class="allocate-lines">
      {preview.lines.map((line, index) => (
        <li key={index}>
          <span
            class="allocate-dot"
            style={{ background: cardColor(line.accountColor) }}
            aria-hidden="true"
          />
          <span class="allocate-name">{line.accountName}</span>
          <span class="allocate-share">
            {line.fixed
              ? formatMoney(line.amount, currency)
              : `${formatNumber(line.percent, 0, 2)}%`}
          </span>
          <span class="figures">{formatMoney(line.amount, currency)}</span>
        </li>
      ))}
      {preview.unallocated !== 0 && (
        <li class="allocate-unallocated">
          <span class="allocate-name">Unallocated (rounding)</span>
          <span class="figures">{formatSignedMoney(preview.unallocated, currency)}</span>
        </li>
      )}
    </ul>
  );
}

function PresetButtons(props: {
  presets: PresetPreview[];
  selectedId: number | null;
  onChoose: (id: number) => void;
}) {
  return (
    <div class="allocate-presets" role="group" aria-label="Preset">
      {props.presets.map((preset) => {
        const removed = preset.preview.lines.length === 0;
        return (
          <span key={preset.id} class="allocate-preset">
            <button
              type="button"
              class={preset.id === props.selectedId ? 'is-chosen' : undefined}
              aria-pressed={preset.id === props.selectedId}
              disabled={removed}
              onClick={() => props.onChoose(preset.id)}
            >
              {preset.name}
            </button>
            {removed && <span class="allocate-note">(cards removed)</span>}
          </span>
        );
      })}
    </div>
  );
}

// The core's refusal of an income that is no longer the one the dialog was opened on.
const INCOME_REFUSED = /^This transaction /;

export function AllocateIncomeDialog(props: IncomeToAllocate & { onDone: () => void }) {
  const currency = props.currencyCode ?? 'ZAR';
  const [presets, setPresets] = useState<PresetPreview[] | null>(null);
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const guard = useWriteGuard();
  const allocating = guard.busy;
  const selected = presets?.find((preset) => preset.id === selectedId) ?? null;

  // Read as the dialog opens and again when a write was refused because the store moved on: the
  // chosen preset stays chosen while it still has a line.
  const loadPreviews = () =>
    allocationPreviews(props.incomeAmount).then(
      (list) => {
        setPresets(list);
        setSelectedId((chosen) => {
          const usable = (preset: PresetPreview) => preset.preview.lines.length > 0;
          const kept = list.find((preset) => preset.id === chosen && usable(preset));
          return (kept ?? list.find(usable) ?? list[0])?.id ?? null;
        });
      },
      (refusal) => {
        setPresets([]);
        showToast(refusalText(refusal), 'error');
      },
    );
  useEffect(() => {
    loadPreviews();
  }, [props.incomeAmount]);
  useReloadWhenStoreMoved(loadPreviews);

  const apply = () =>
    guard.run(async () => {
      if (!selected || props.sourceAccountId === 0) return;
      try {
        const applied = await applyAllocation({
          presetId: selected.id,
          presetVersion: selected.version,
          cardIds: selected.preview.lines.map((line) => line.accountId),
          sourceAccountId: props.sourceAccountId,
          amount: props.incomeAmount,
          date: props.incomeDate,
          incomeId: props.incomeId,
          incomeVersion: props.incomeVersion,
        });
        const noun = applied.accounts === 1 ? 'account' : 'accounts';
        const moved = formatMoney(applied.moved, currency);
        showToast(`Allocated ${moved} across ${applied.accounts} ${noun}`);
      } catch (refusal) {
        const text = refusalText(refusal);
        showToast(`Allocation failed: ${text || 'unknown'}`, 'error');
        // Nothing was written. A preset or card changed meanwhile is read again and the dialog
        // stays on it; an income changed meanwhile closes the dialog, and the list behind is
        // read again.
        if (INCOME_REFUSED.test(text)) props.onDone();
        return;
      }
      props.onDone();
    });

  const noLines = !selected || selected.preview.lines.length === 0;
  return (
    <Modal
      class="allocate-income"
      dimLabel="Close"
      labelledBy="allocate-title"
      onClose={props.onDone}
    >
      <DialogHeader titleId="allocate-title" title="Allocate Income" onClose={props.onDone} />
      <p class="allocate-income-head">
        {`${formatMoney(props.incomeAmount, currency)} from ${props.incomeDescription}`}
      </p>
      {presets !== null && presets.length === 0 && (
        <p class="allocate-note">
          No allocation presets yet. Create one from the Income Allocation icon on the dashboard.
        </p>
      )}
      {presets !== null && presets.length > 0 && (
        <>
          <p class="allocate-label">Preset</p>
          <PresetButtons presets={presets} selectedId={selectedId} onChoose={setSelectedId} />
          {selected && (
            <section aria-label="Preview">
              <p class="allocate-label">Preview</p>
              <PreviewLines preview={selected.preview} currency={currency} />
            </section>
          )}
        </>
      )}
      <div class="allocate-actions">
        <button type="button" class="action-button" disabled={allocating} onClick={props.onDone}>
          Cancel
        </button>
        <button
          type="button"
          class="action-button primary"
          disabled={allocating || noLines}
          onClick={apply}
        >
          {allocating ? (
            <>
              <span class="allocate-spinner" aria-hidden="true" />
              Allocating...
            </>
          ) : (
            'Apply Allocation'
          )}
        </button>
      </div>
    </Modal>
  );
}
