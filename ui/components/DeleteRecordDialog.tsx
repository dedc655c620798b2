// The question before a planning page deletes one record: "Delete <Kind>?" with "<name> will be
// permanently removed.". A failed delete is told after "Couldn't save: " and leaves the
// question open, unless the record is gone or was changed meanwhile: then the question closes
// too (closedAsStale); a done one says "<Kind> deleted".
import { closedAsStale, couldNotSave } from '../lib/saving';
import { showToast } from '../lib/toast';
import { ConfirmDialog } from './ConfirmDialog';
import { PLAN_CONFIRM_LOOK } from './PlanHeader';

export function DeleteRecordDialog(props: {
  kind: string;
  name: string;
  remove: () => Promise<unknown>;
  onDeleted: () => void;
  onClose: () => void;
}) {
  async function confirm() {
    try {
      await props.remove();
    } catch (refusal) {
      if (!closedAsStale(refusal, props.onClose)) couldNotSave(refusal);
      return;
    }
    showToast(`${props.kind} deleted`);
    props.onDeleted();
  }
  return (
    <ConfirmDialog
      title={`Delete ${props.kind}?`}
      text={`${props.name} will be permanently removed.`}
      confirmLabel="Delete"
      look={PLAN_CONFIRM_LOOK}
      onConfirm={confirm}
      onClose={props.onClose}
    />
  );
}
