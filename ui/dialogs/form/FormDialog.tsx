// The frame of a planning dialog whose fields the core checks: the title with its icon, the
// fields, the message line and the save button.
import type { ComponentChildren } from 'preact';
import type { IconName } from '../../components/icons';
import { DialogHeader, Modal } from '../../components/Modal';
import { SaveButton } from '../../components/SaveButton';
import type { FormSave } from './useFormSave';
import '../../components/panels.css';
import './formDialogs.css';

export function FormDialog(props: {
  titleId: string;
  title: string;
  icon: IconName;
  // What a press on the backdrop does, for assistive technology.
  dimLabel: string;
  saveLabel: string;
  form: FormSave;
  onSave: () => void;
  onClose: () => void;
  children: ComponentChildren;
}) {
  const { form } = props;
  return (
    <Modal
      class="form-dialog"
      dimLabel={props.dimLabel}
      labelledBy={props.titleId}
      onClose={props.onClose}
    >
      <DialogHeader
        titleId={props.titleId}
        title={props.title}
        icon={props.icon}
        onClose={props.onClose}
      />
      {props.children}
      {form.message && (
        <p class="form-message" role="alert">
          {form.message}
        </p>
      )}
      <div class="plan-dialog-actions">
        <SaveButton label={props.saveLabel} saving={form.saving} onClick={props.onSave} />
      </div>
    </Modal>
  );
}
