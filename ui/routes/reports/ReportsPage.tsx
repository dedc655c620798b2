// The reports page (/reports): five views of the user's money over a chosen period. The core
// computes every figure of a period in one call; changing the period or a custom date asks
// again, and only the newest answer is drawn. The period starts at "Last 6 Months" on every
// visit.
import { useEffect, useState } from 'preact/hooks';
import { PageGuide } from '../../components/GuideDialog';
import { currencyCode } from '../../api/settings';
import { refusalText } from '../../lib/refusal';
import { computeReport } from '../../api/reports';
import { showToast } from '../../lib/toast';
import { useLatest } from '../../lib/useLatest';
import { PeriodBar } from './PeriodBar';
import { ReportSections } from './ReportSections';
import { REPORTS_GUIDE_SECTIONS, REPORTS_GUIDE_TIP } from './reportsGuide';
import './reports.css';
import type { ReportPeriod } from '../../api/reports';

export function ReportsPage() {
  const [period, setPeriod] = useState<ReportPeriod>('6mo');
  const [customStart, setCustomStart] = useState('');
  const [customEnd, setCustomEnd] = useState('');
  // Null until read, so that no figure is ever drawn in the wrong currency.
  const [currency, setCurrency] = useState<string | null>(null);
  const [failed, setFailed] = useState(false);

  useEffect(() => {
    currencyCode().then(setCurrency, (refusal) => {
      setCurrency('ZAR');
      showToast(refusalText(refusal), 'error');
    });
  }, []);

  const report = useLatest(
    async () => {
      const answer = await computeReport({ period, customStart, customEnd });
      setFailed(false);
      return answer;
    },
    [period, customStart, customEnd],
    (refusal) => {
      setFailed(true);
      showToast(`Failed to compute the report: ${refusalText(refusal)}`, 'error');
    },
  );

  function body() {
    if (!report || !currency) {
      const text = failed ? 'The report could not be computed.' : 'Loading...';
      return <p class="report-empty">{text}</p>;
    }
    if (!report.hasTransactions)
      return (
        <p class="report-empty">
          No transactions yet — reports will appear here once you log some activity.
        </p>
      );
    return <ReportSections report={report} currency={currency} />;
  }

  return (
    <section class="reports-page">
      <header class="reports-header">
        <p class="section-label">Insights</p>
        <h1 class="display-heading">Reports</h1>
      </header>
      <PeriodBar
        period={period}
        customStart={customStart}
        customEnd={customEnd}
        onPeriod={setPeriod}
        onCustomStart={setCustomStart}
        onCustomEnd={setCustomEnd}
      />
      {body()}
      <PageGuide title="Page Guide" sections={REPORTS_GUIDE_SECTIONS} tip={REPORTS_GUIDE_TIP} />
    </section>
  );
}
