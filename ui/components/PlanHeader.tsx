// The head of a planning page (assets, insurance): its title with the page's icon and the
// button that creates a record; and the look of the pages' confirmations.
import type { ConfirmLook } from './ConfirmDialog';
import { Icon, type IconName } from './icons';
import './panels.css';

export const PLAN_CONFIRM_LOOK: ConfirmLook = {
  panel: 'plan-confirm',
  actions: 'plan-dialog-actions',
  cancel: 'action-button',
  confirm: 'action-button danger',
};

export function PlanHeader(props: {
  title: string;
  icon: IconName;
  action: string;
  onAction: () => void;
}) {
  return (
    <header class="plan-header">
      <h1 class="display-heading">
        <Icon name={props.icon} size={28} />
        {props.title}
      </h1>
      <button type="button" class="action-button primary" onClick={props.onAction}>
        {props.action}
      </button>
    </header>
  );
}
