// The delete confirmations of the budgets and debit-orders pages, drawn with the planning
// pages' shared panel and buttons (components/panels.css).
import type { ConfirmLook } from '../../components/ConfirmDialog';

export const PLAN_CONFIRM_LOOK: ConfirmLook = {
  panel: 'plan-confirm',
  actions: 'plan-dialog-actions',
  cancel: 'action-button',
  confirm: 'action-button danger',
};
