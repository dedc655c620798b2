// "Edit TFSA Limits": custom annual and lifetime limits in place of the tables'; a blank field
// goes back to the table's. The core checks both fields, the annual first.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { DialogHeader, Modal } from '../../components/Modal';
import { SaveButton } from '../../components/SaveButton';
import { formatMoney } from '../../lib/money';
import { fieldText } from '../../lib/numbers';
import { useSaving } from '../../lib/saving';
import { saveTfsaLimits } from '../../api/tfsa';
import { showToast } from '../../lib/toast';
import type { TfsaOverview } from '../../api/tfsa';

export function EditLimitsDialog(props: {
  overview: TfsaOverview;
  onSaved: () => Promise<void>;
  onClose: () => void;
}) {
  const { overview } = props;
  const [annual, setAnnual] = useState(fieldText(overview.customAnnualLimit));
  const [lifetime, setLifetime] = useState(fieldText(overview.customLifetimeLimit));
  const { saving, run } = useSaving();
  const table = overview.tableAnnualLimit;
  const tableText = table === null ? '--' : formatMoney(table, overview.currency);
  const lifetimeText = formatMoney(overview.tableLifetimeLimit, overview.currency);

  const save = () =>
    run(async () => {
      const checkMessage = await saveTfsaLimits(annual, lifetime);
      if (checkMessage !== null) {
        showToast(checkMessage, 'error');
        return;
      }
      await props.onSaved();
      props.onClose();
      showToast('Limits updated');
    });

  return (
    <Modal
      class="plan-dialog"
      dimLabel="Close limits"
      labelledBy="tfsa-limits-title"
      onClose={props.onClose}
    >
      <DialogHeader titleId="tfsa-limits-title" title="Edit TFSA Limits" onClose={props.onClose} />
      <p class="plan-box">
        {`Default SARS limit: ${tableText}/year · ${lifetimeText} lifetime. Leave blank to use defaults.`}
      </p>
      <div>
        <label class="plan-field">
          Annual Limit (R)
          <DecimalField
            label="Annual Limit (R)"
            value={annual}
            placeholder={table === null ? '' : String(table)}
            onChange={setAnnual}
          />
        </label>
        <label class="plan-field">
          Lifetime Limit (R)
          <DecimalField
            label="Lifetime Limit (R)"
            value={lifetime}
            placeholder={String(overview.tableLifetimeLimit)}
            onChange={setLifetime}
          />
        </label>
      </div>
      <div class="plan-dialog-actions">
        <SaveButton label="Save Limits" saving={saving} onClick={save} />
      </div>
    </Modal>
  );
}
