// The Bills tab: the active recurring items tagged as bills, with their due label, "Log now" and
// "Skip to next cycle" while one waits for the user, and the manager's edit view.
import type { BillList } from '../../api/dashboardTypes';
import { formatMoney } from '../../lib/money';
import type { RecurringRow } from '../../api/planningTypes';
import { TabEmpty, TabFooter } from './tabParts';

export interface BillActions {
  busy: boolean;
  onLog: (bill: RecurringRow) => void;
  onSkip: (bill: RecurringRow) => void;
  onEdit: (bill: RecurringRow) => void;
  onManage: () => void;
}

export function BillsList(props: BillActions & { bills: BillList; rows: number; currency: string }) {
  const { bills } = props;
  if (bills.rows.length === 0)
    return (
      <TabEmpty
        title="No bills tagged yet"
        hint={
          'Tag a recurring expense as a bill from the Income/Expense form\'s "Make this recurring" section.'
        }
      />
    );
  return (
    <>
      <ul class="dash-list">
        {bills.rows.slice(0, props.rows).map((bill) => (
          <li key={bill.id} class="dash-row bill-row" data-id={bill.id}>
            <div class="row-main">
              <span class="row-title">{bill.description}</span>
              <span class="row-sub">
                {bill.provider && <span>{`${bill.provider} ·`} </span>}
                <span class={bill.due ? 'is-negative' : undefined}>{bill.dueLabel ?? ''}</span>
              </span>
            </div>
            {bill.due && (
              <span class="row-buttons shown">
                <button
                  type="button"
                  class="row-text-button"
                  disabled={props.busy}
                  onClick={() => props.onLog(bill)}
                >
                  Log now
                </button>
                <button
                  type="button"
                  class="row-text-button"
                  disabled={props.busy}
                  onClick={() => props.onSkip(bill)}
                >
                  Skip to next cycle
                </button>
              </span>
            )}
            <span class="row-side figures">{formatMoney(Math.abs(bill.amount), props.currency)}</span>
            <button type="button" class="row-text-button" onClick={() => props.onEdit(bill)}>
              Edit bill
            </button>
          </li>
        ))}
      </ul>
      <TabFooter note={`${bills.total} total`}>
        <button type="button" class="tab-link" onClick={props.onManage}>
          Manage Bills
        </button>
      </TabFooter>
    </>
  );
}
