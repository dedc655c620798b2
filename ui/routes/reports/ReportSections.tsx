// The five views of a report, in the page's order; the balance chart only when there are cards.
import type { ComponentChildren } from 'preact';
import { useMemo } from 'preact/hooks';
import { ChartCanvas } from '../../components/ChartCanvas';
import { MonthComparison } from './MonthComparison';
import { balanceChart, categoryChart, incomeExpensesChart, netWorthChart } from './reportCharts';
import type { Report } from '../../api/reports';

function Section(props: { title: string; class?: string; children: ComponentChildren }) {
  return (
    <section class={`report-section surface ${props.class ?? ''}`} aria-label={props.title}>
      <h2>{props.title}</h2>
      {props.children}
    </section>
  );
}

export function ReportSections(props: { report: Report; currency: string }) {
  const { report, currency } = props;
  const charts = useMemo(
    () => ({
      netWorth: netWorthChart(report, currency),
      flows: incomeExpensesChart(report, currency),
      categories: categoryChart(report, currency),
      balances: balanceChart(report, currency),
    }),
    [report, currency],
  );
  return (
    <div class="report-sections">
      <Section title="Net Worth Over Time">
        <ChartCanvas type="line" height={280} label="Net worth over time" {...charts.netWorth} />
      </Section>
      <div class="report-pair">
        <Section title="Income vs Expenses">
          <ChartCanvas type="bar" height={260} label="Income vs expenses" {...charts.flows} />
        </Section>
        <Section title="Spending by Category">
          {report.categories.length > 0 ? (
            <ChartCanvas
              type="doughnut"
              height={260}
              label="Spending by category"
              {...charts.categories}
            />
          ) : (
            <p class="report-empty report-box">No expenses in this period.</p>
          )}
        </Section>
      </div>
      <Section title="This Month vs Last Month">
        <MonthComparison rows={report.monthVsMonth.rows} currency={currency} />
      </Section>
      {report.accounts.length > 0 && (
        <Section title="Balance by Account Over Time">
          <ChartCanvas
            type="line"
            height={280}
            label="Balance by account over time"
            {...charts.balances}
          />
        </Section>
      )}
    </div>
  );
}
