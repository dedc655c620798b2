// The repair log: each repair (latest first) with its delete button, the core's total, and the
// form "Add Repair". The core refuses a repair without a description, with a cost that is no
// number or a date that is no day; the form then stays as it is. "Cancel" closes the form and
// keeps its entries, which live in `draft` for as long as the row stays expanded.
import { useState } from 'preact/hooks';
import type { RefObject } from 'preact';
import { DecimalField } from '../../components/DecimalField';
import { addRepair, type RepairFields } from '../../api/assets';
import { formatMoney } from '../../lib/money';
import { couldNotDelete, couldNotSave } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { useWriteGuard } from '../../lib/saving';
import type { AssetRepair } from '../../api/assetTypes';
import { deleteAssetRepair } from '../../api/assets';
import { InlineForm } from '../../components/InlineForm';

interface RepairsProps {
  assetId: number;
  repairs: AssetRepair[] | null;
  total: number;
  currency: string;
  today: string;
  draft: RefObject<RepairFields>;
  onChanged: () => void;
}

function RepairForm(props: RepairsProps & { onClose: () => void }) {
  const [fields, setFields] = useState(props.draft.current);
  const guard = useWriteGuard();
  const saving = guard.busy;
  const patch = (change: Partial<RepairFields>) => {
    const next = { ...fields, ...change };
    props.draft.current = next;
    setFields(next);
  };

  // One write at a time, until its answer and what it triggers have arrived.
  const save = () => guard.run(saveForm);

  async function saveForm() {
    try {
      if (!(await addRepair(props.assetId, fields))) return;
      props.draft.current = { date: props.today, description: '', cost: '', shop: '' };
      props.onClose();
      props.onChanged();
      showToast('Repair added');
    } catch (refusal) {
      couldNotSave(refusal);
    }
  }

  return (
    <InlineForm class="repair-form" label="Add Repair" onCancel={props.onClose}>
      <h3>Add Repair</h3>
      <div class="plan-form">
        <label class="plan-field">
          Date
          <input
            type="date"
            class="field-control"
            value={fields.date}
            onInput={(event) => patch({ date: event.currentTarget.value })}
          />
        </label>
        <label class="plan-field">
          Description
          <input
            type="text"
            class="field-control"
            value={fields.description}
            onInput={(event) => patch({ description: event.currentTarget.value })}
          />
        </label>
        <label class="plan-field">
          Cost
          <DecimalField label="Cost" value={fields.cost} onChange={(cost) => patch({ cost })} />
        </label>
        <label class="plan-field">
          Shop (optional)
          <input
            type="text"
            class="field-control"
            value={fields.shop}
            onInput={(event) => patch({ shop: event.currentTarget.value })}
          />
        </label>
        <button
          type="button"
          class="action-button primary"
          data-submit
          disabled={saving}
          onClick={save}
        >
          Save
        </button>
        <button type="button" class="action-button" onClick={props.onClose}>
          Cancel
        </button>
      </div>
    </InlineForm>
  );
}

function RepairList(props: RepairsProps) {
  const { repairs, currency } = props;
  // "Delete" asks nothing, so a double click must not delete twice.
  const deleting = useWriteGuard();
  if (repairs === null) return <p class="plan-empty">Loading...</p>;
  if (repairs.length === 0) return <p class="plan-empty">No repairs recorded yet.</p>;

  const remove = (repair: AssetRepair) =>
    deleting.run(async () => {
      try {
        await deleteAssetRepair(repair);
      } catch (refusal) {
        couldNotDelete(refusal);
        return;
      }
      props.onChanged();
      showToast('Repair deleted');
    });

  return (
    <ul class="repair-list">
      {repairs.map((repair) => (
        <li key={repair.id}>
          <span class="figures">{repair.date}</span>
          <span class="repair-what">
            {repair.description}
            {repair.shop && <span class="repair-shop">{` @ ${repair.shop}`}</span>}
          </span>
          <span class="figures">{formatMoney(repair.cost, currency)}</span>
          <button
            type="button"
            class="small-button danger"
            disabled={deleting.busy}
            onClick={() => remove(repair)}
          >
            Delete
          </button>
        </li>
      ))}
      <li class="repair-total">
        <span>Total repairs</span>
        <span class="figures">{formatMoney(props.total, currency)}</span>
      </li>
    </ul>
  );
}

export function RepairsTab(props: RepairsProps) {
  const [formOpen, setFormOpen] = useState(false);
  return (
    <div class="repairs">
      <RepairList {...props} />
      {formOpen ? (
        <RepairForm {...props} onClose={() => setFormOpen(false)} />
      ) : (
        <button type="button" class="action-button" onClick={() => setFormOpen(true)}>
          Add repair
        </button>
      )}
    </div>
  );
}
