import type { CardFigures } from '../../../api/accountsPage';
import type { AccountWithBalance } from '../../../api/ledgerTypes';
import type { AccountPurpose } from '../../../api/referenceLists';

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
