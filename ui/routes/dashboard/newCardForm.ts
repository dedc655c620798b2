// The "New Card / Account" form's defaults, which it opens with.
import { DEFAULT_CARD_COLOR } from '../../components/cardColors';
import type { NewCardFields } from '../../api/cardEditing';

export const NEW_CARD_DEFAULTS: NewCardFields = {
  name: '',
  type: 'checking',
  purpose: '',
  segment: 'personal',
  loyaltyProgram: '',
  pointsBalance: '',
  pointsExpiry: '',
  startingBalance: '',
  overdraftLimit: '',
  creditLimit: '',
  minPayment: '',
  dueDate: '',
  spendingLimit: '',
  color: DEFAULT_CARD_COLOR,
};

export type NewCardPatch = (change: Partial<NewCardFields>) => void;
