import type { AccountPurpose, AccountWithBalance, CardFigures } from '../../../api/types';

// What every section of the detail page is given. `onSaved` reloads the page (which refills
// every field from the stored card) and then shows the toast.
export interface SectionProps {
  card: AccountWithBalance;
  figures: CardFigures;
  currency: string;
  today: Date;
  purposes: readonly AccountPurpose[];
  onSaved: (toast: string) => Promise<void>;
}
