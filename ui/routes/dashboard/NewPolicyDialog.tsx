// The dashboard's "New Policy": `InsurancePolicyDialog` for a new policy, which reads the
// assets for its select when it opens. Closing it, saved or not, lets the dashboard reload.
import { useEffect, useState } from 'preact/hooks';
import { InsurancePolicyDialog } from '../../dialogs/insurance/InsurancePolicyDialog';
import type { LinkChoice } from '../../dialogs/form/formParts';
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { listAssets } from '../../api/assets';

export function NewPolicyDialog(props: { onClose: () => void }) {
  const [assets, setAssets] = useState<LinkChoice[]>([]);
  useEffect(() => {
    listAssets().then(
      (list) => setAssets(list.map(({ id, name }) => ({ id, name }))),
      (refusal) => showToast(`Couldn't load the assets: ${refusalText(refusal)}`, 'error'),
    );
  }, []);
  return (
    <InsurancePolicyDialog
      policy={null}
      assets={assets}
      onSaved={props.onClose}
      onClose={props.onClose}
    />
  );
}
