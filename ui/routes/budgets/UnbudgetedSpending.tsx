// "Unbudgeted Spending": the categories spent in without a budget for all cards, each with a
// button that opens the dialog for a new budget of that category.
import { formatMoney } from '../../lib/money';
import type { MonthColumn, UnbudgetedCategory } from '../../api/planningTypes';
import { MonthHistory } from './MonthHistory';

export function UnbudgetedSpending(props: {
  categories: UnbudgetedCategory[];
  months: MonthColumn[];
  currency: string;
  onSetLimit: (category: string) => void;
}) {
  return (
    <section class="unbudgeted" aria-labelledby="unbudgeted-heading">
      <h2 id="unbudgeted-heading" class="unbudgeted-heading">
        Unbudgeted Spending
      </h2>
      <p class="unbudgeted-line">categories you're spending in with no limit set</p>
      <div class="budget-grid">
        {props.categories.map((entry) => (
          <article key={entry.category} class="budget-card unbudgeted-card surface">
            <header class="budget-card-head">
              <h3 class="budget-category">
                <span class="budget-name" title={entry.category}>
                  {entry.category}
                </span>
              </h3>
              <button
                type="button"
                class="set-limit"
                title={`Set a limit for "${entry.category}"`}
                onClick={() => props.onSetLimit(entry.category)}
              >
                {`Set a limit for "${entry.category}"`}
              </button>
            </header>
            <p class="budget-spending figures">
              {formatMoney(entry.spent, props.currency)}
              <span class="budget-limit"> this month</span>
            </p>
            <MonthHistory sparkline={entry.sparkline} months={props.months} />
          </article>
        ))}
      </div>
    </section>
  );
}
