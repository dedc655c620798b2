// The tax estimator tab: the details form, the estimate and the saved history, with the
// confirmation before a saved simulation is removed.
import { useEffect, useState } from 'preact/hooks';
import { ConfirmDialog, type ConfirmLook } from '../../components/ConfirmDialog';
import { converterCurrencies } from '../../api/rates';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import type { TaxHistoryRow, TaxYearChoices } from '../../api/tools';
import { TaxDetails } from './TaxDetails';
import { TaxHistory } from './TaxHistory';
import { TaxResultPanel } from './TaxResultPanel';
import { useTaxEstimator } from './useTaxEstimator';

const CONFIRM_LOOK: ConfirmLook = {
  panel: 'tool-confirm',
  actions: 'tool-actions',
  cancel: 'tool-secondary',
  confirm: 'tool-danger',
};

export function TaxEstimatorTool(props: { choices: TaxYearChoices | null }) {
  const tax = useTaxEstimator(props.choices?.selected ?? '');
  const [currencies, setCurrencies] = useState<string[]>(['ZAR']);
  const [removing, setRemoving] = useState<TaxHistoryRow | null>(null);

  useEffect(() => {
    converterCurrencies().then(setCurrencies, (refusal) =>
      showToast(refusalText(refusal), 'error'),
    );
  }, []);

  return (
    <div class="tool-tax">
      <div class="tool-layout">
        <TaxDetails tax={tax} choices={props.choices} currencies={currencies} />
        <TaxResultPanel tax={tax} />
      </div>
      <TaxHistory rows={tax.history} onLoad={tax.load} onRemove={setRemoving} />
      {removing && (
        <ConfirmDialog
          title="Remove this simulation?"
          text={
            `This will remove "${removing.label}" from your saved history. ` +
            "This can't be undone."
          }
          confirmLabel="Remove"
          look={CONFIRM_LOOK}
          onConfirm={async () => {
            setRemoving(null);
            await tax.remove(removing);
          }}
          onClose={() => setRemoving(null)}
        />
      )}
    </div>
  );
}
