// "Medical Expense Tracker": the year's transactions of the category "Medical", by month,
// latest first; refunds show with "+" in the positive colour. The core lists the newest rows
// only; every month's total and the year's count cover them all.
import { formatMoney, formatSignedMoney } from '../../lib/money';
import { monthName } from './medicalDates';
import type { MedicalMonth, MedicalOverview, MedicalTransaction } from '../../api/medical';

const transactions = (count: number) => (count === 1 ? 'transaction' : 'transactions');

function Row(props: { row: MedicalTransaction; currency: string }) {
  const { row, currency } = props;
  const amount = formatMoney(row.amount, currency);
  return (
    <tr>
      <td class="figures medical-date">{row.date}</td>
      <td>{row.store ? `${row.description} @ ${row.store}` : row.description}</td>
      <td class={`amount ${row.isRefund ? 'positive' : 'negative'}`}>
        {row.isRefund ? `+${amount}` : amount}
      </td>
    </tr>
  );
}

function Month(props: { month: MedicalMonth; currency: string }) {
  const { month, currency } = props;
  return (
    <tbody>
      <tr class="medical-month">
        <th colSpan={2} scope="rowgroup">
          {monthName(month.month)}
        </th>
        <th class="amount">{formatSignedMoney(month.total, currency)}</th>
      </tr>
      {month.transactions.map((row) => (
        <Row key={row.id} row={row} currency={currency} />
      ))}
    </tbody>
  );
}

export function ExpenseTracker(props: { overview: MedicalOverview }) {
  const o = props.overview;
  // A year whose refunds outweigh its expenses nets below 0: its total keeps the minus and reads
  // in the positive colour, as a refund row does.
  const spend = formatSignedMoney(o.medicalSpend, o.currency);
  const spendClass = o.medicalSpend < 0 ? 'positive' : 'negative';
  const listed = o.months.reduce((sum, month) => sum + month.transactions.length, 0);
  return (
    <section class="plan-panel surface" aria-labelledby="medical-tracker-title">
      <div class="plan-panel-head">
        <div>
          <h2 id="medical-tracker-title">Medical Expense Tracker</h2>
          <p class="plan-note">
            Transactions categorised "Medical". These don't change your credit - SARS pays a fixed
            amount per member regardless of claims - but they show your true healthcare costs.
          </p>
        </div>
        <div class="medical-year-total">
          <span class="plan-cell-label">Tax Year Total</span>
          <span class={`plan-figure ${spendClass}`}>{spend}</span>
        </div>
      </div>
      {o.months.length === 0 ? (
        <div class="plan-empty">
          <p>No medical transactions this tax year</p>
          <p class="plan-note">Categorise transactions as "Medical" to track them here</p>
        </div>
      ) : (
        <table class="plan-table medical-table">
          {o.months.map((month) => (
            <Month key={month.month} month={month} currency={o.currency} />
          ))}
          <tfoot>
            {listed < o.transactionCount && (
              <tr>
                <td colSpan={3} class="plan-note">
                  {`The latest ${listed} of ${o.transactionCount} transactions are listed.`}
                </td>
              </tr>
            )}
            <tr>
              <th colSpan={2} scope="row">
                {`Total · ${o.transactionCount} ${transactions(o.transactionCount)}`}
              </th>
              <th class={`amount ${spendClass}`}>{spend}</th>
            </tr>
          </tfoot>
        </table>
      )}
    </section>
  );
}
