// How the income/expense dialog's parts change its form: the fields to set, or a function of the
// form as it stands that answers them.
import type { TransactionForm } from './transactionForm';

export type FormUpdate = (
  change: Partial<TransactionForm> | ((form: TransactionForm) => Partial<TransactionForm>),
) => void;
